#pragma once

#include <QString>

/// Puts a text in double quotes. A final period goes behind the closing one.
QString Citacao(const QString& text);

/// A verse as it is copied: quoted, then its reference in parentheses.
QString quotedVerse(const QString& text, const QString& reference);
