#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void setClipboardText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    // Qt reports no failure, and not every display system knows the clipboard's owner.
    if (!clipboard->ownsClipboard() && clipboard->text() != text)
        throw std::runtime_error("Não foi possível copiar para a área de transferência. Tente novamente.");
}
