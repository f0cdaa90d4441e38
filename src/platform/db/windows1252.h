#pragma once

#include <QString>

#include <optional>

/// The character set of the tables' texts.
namespace windows1252 {

std::optional<uchar> encode(QChar character);
QChar decode(uchar code);

/// Upper-cases within the character set, one character for one: ç gives Ç, while ß, µ and anything foreign stay.
QString toUpper(QString text);

} // namespace windows1252
