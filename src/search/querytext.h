#pragma once

#include <QString>

#include <optional>

// How `cod` compares with the Old Testament's last verse number.
inline constexpr const char* oldTestamentOperator = "<=";
inline constexpr const char* newTestamentOperator = ">";

/// The SQL text that searches one testament for `text`, or nothing when that has fewer than two characters.
/// A "%" or "_" in the text acts as a wildcard.
std::optional<QString> MontaSqlPesq(const QString& text, const QString& testamentOperator, bool wholeWord);
