#pragma once

#include <QString>

/// Replaces the clipboard's contents by a plain text. Throws when the system refuses.
void setClipboardText(const QString& text);
