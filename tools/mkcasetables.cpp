// Makes the engine's case tables: ansi.chr for Windows-1252 and extend.chr for code page 850.

#include "casetable.h"
#include "tool.h"

#include <QDir>

namespace {

ads::CaseTable codePage850()
{
    constexpr uchar firstHighCode = 0x80;
    // A character's position plus 0x80 is its code, so the order matters and there must be exactly
    // 128.
    constexpr QStringView highHalf = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒáíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
                                     u"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";
    static_assert(highHalf.size() == 128);

    ads::CaseTable table;
    for (uchar letter = 'a'; letter <= 'z'; ++letter)
        table.setUpper(letter, letter - 'a' + 'A');
    for (qsizetype lower = 0; lower < highHalf.size(); ++lower) {
        // "ü" at position 1 finds "Ü" at position 26, so 0x81 maps to 0x9A. "ÿ" gets no entry
        // because its capital is not in this page. Signs without case map to themselves.
        if (const qsizetype upper = highHalf.indexOf(highHalf[lower].toUpper()); upper >= 0)
            table.setUpper(firstHighCode + lower, firstHighCode + upper);
    }
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    return runTool(argc, argv, {"FOLDER"}, [](const QStringList& arguments) {
        const QDir folder(arguments[0]);
        ads::CaseTable::windows1252().save(folder.filePath("ansi.chr"));
        codePage850().save(folder.filePath("extend.chr"));
    });
}
