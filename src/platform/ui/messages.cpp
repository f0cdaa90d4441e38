#include "messages.h"

#include "application.h"

#include <QPainter>
#include <QPainterPath>

namespace {

/// A sign on a disc. Without a desktop theme Qt's own icons are crude, and blurred on a fine screen.
QPixmap badge(const QColor& colour, const QString& sign, qreal pixelRatio)
{
    const QRectF area(0, 0, 32, 32);
    QPixmap picture(area.size().toSize() * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);

    QPainterPath glyph;
    glyph.addText({}, QFont("Arial", 17, QFont::Bold), sign);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(150));
    painter.setBrush(colour);
    painter.drawEllipse(area.adjusted(1, 1, -1, -1));
    painter.fillPath(glyph.translated(area.center() - glyph.boundingRect().center()), Qt::white);
    return picture;
}

QWidget* frontWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* window = modal ? modal : QApplication::activeWindow();
    // A window that has just closed counts as active for a moment yet, and would take the box with it when freed.
    return window && !window->isVisible() ? window->parentWidget() : window;
}

} // namespace

QMessageBox::StandardButton messageBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                       QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, frontWindow());
    if (icon == QMessageBox::Question)
        box.setIconPixmap(badge(0x3B78C3, "?", box.devicePixelRatio()));
    else if (icon == QMessageBox::Critical)
        box.setIconPixmap(badge(0xC62828, "×", box.devicePixelRatio()));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    return QMessageBox::StandardButton(box.exec());
}

void showMessage(const QString& text)
{
    messageBox(QMessageBox::NoIcon, Application::instance().title(), text);
}

void showError(const std::exception& error)
{
    QString text = QString::fromUtf8(error.what());
    if (!text.endsWith('.') && !text.endsWith('!'))
        text += '.';
    messageBox(QMessageBox::Critical, Application::instance().title(), text);
}
