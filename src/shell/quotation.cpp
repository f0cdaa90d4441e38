/*
 * Formats text for copying: Haja luz. with the reference Gn 1,3 becomes "Haja luz". (Gn 1,3).
 */
#include "quotation.h"

QString Citacao(const QString& text)
{
    return text.endsWith('.') ? '"' + text.chopped(1) + "\"." : '"' + text + '"';
}

QString quotedVerse(const QString& text, const QString& reference)
{
    return Citacao(text) + " (" + reference + ')';
}
