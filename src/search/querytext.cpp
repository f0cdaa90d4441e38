/*
 * Builds the select statement of a search: a comparison on cod picks the testament, and the text
 * becomes one LIKE pattern or, for whole words, one per frame. Case does not count, because column
 * and pattern are both put in upper case.
 */
#include "querytext.h"

#include "catalogue.h"
#include "windows1252.h"

#include <array>

namespace {

struct Frame {
    const char* before;
    const char* after;
};

// clang-format off
/// What may stand around a whole word: first at the start of a verse, then further on.
constexpr std::array<Frame, 16> wholeWordFrames{{
    {"", " %"}, {"", ".%"}, {"", ",%"}, {"", ";%"}, {"", ":%"}, {"", "!%"}, {"", "?%"},
    {"% ", " %"}, {"%-", " %"}, {"% ", ".%"}, {"% ", ",%"}, {"% ", ";%"}, {"% ", "!%"}, {"% ", "?%"},
    {"% ", ""}, {"% ", ":%"},
}};
// clang-format on

QString condition(const QString& text, Frame frame)
{
    // Doubled quotes stay inside the SQL literal: d'or in the frame "% ", " %" gives '% D''OR %'.
    return "upper(verso) like '" + windows1252::toUpper(frame.before + text + frame.after).replace('\'', "''") + '\'';
}

} // namespace

std::optional<QString> MontaSqlPesq(const QString& text, const QString& testamentOperator, bool wholeWord)
{
    // Counts code points, so a character stored as two QChars counts once.
    if (text.toUcs4().size() < 2)
        return std::nullopt;

    const QString start = "select cod,livro,cap,vv,verso from vd where cod" + testamentOperator +
                          QString::number(lastOldTestamentVerse) + " and ";
    if (!wholeWord)
        return start + condition(text, {"%", "%"});

    QStringList conditions;
    for (const Frame frame : wholeWordFrames)
        conditions.append(condition(text, frame));
    // "and" binds tighter than "or": without the parentheses the testament would limit the first
    // pattern only.
    return start + '(' + conditions.join(" or ") + ')';
}
