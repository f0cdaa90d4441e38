/*
 * Converts single characters to and from Windows-1252 by a table for 0x80 to 0x9F and by plain
 * value elsewhere.
 */
#include "windows1252.h"

namespace windows1252 {
namespace {

// Only 0x80 to 0x9F differ from Latin-1. Five of them are unassigned.
constexpr uchar firstSpecial = 0x80;
constexpr QStringView specials = u"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ";

bool isSpecial(char16_t code)
{
    return code >= firstSpecial && code < firstSpecial + specials.size();
}

} // namespace

std::optional<uchar> encode(QChar character)
{
    const char16_t code = character.unicode();
    if (code <= 0xFF && !isSpecial(code))
        return uchar(code);
    // "…" stands at place 5 and so gets the code 0x85. The replacement character also has a place,
    // but only as a filler, hence its refusal.
    const qsizetype special = specials.indexOf(character);
    if (special < 0 || character == QChar::ReplacementCharacter)
        return std::nullopt;
    return uchar(firstSpecial + special);
}

QChar decode(uchar code)
{
    return isSpecial(code) ? specials[code - firstSpecial] : QChar(char16_t(code));
}

QString toUpper(QString text)
{
    for (QChar& character : text) {
        // ÿ becomes Ÿ, but the capital of µ is a Greek letter without a code.
        if (encode(character) && encode(character.toUpper()))
            character = character.toUpper();
    }
    return text;
}

} // namespace windows1252
