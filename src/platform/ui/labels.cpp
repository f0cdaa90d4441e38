/*
 * Turns a label into a link that is red under the mouse and blue otherwise, and that opens its
 * address on a left click or beeps if that fails.
 */
#include "labels.h"

#include "os.h"

#include <QMouseEvent>

TOvcURL::TOvcURL(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setTextColour(*this, Qt::blue);
}

void TOvcURL::setAddress(const QString& address)
{
    address_ = address;
    // Only the display is shortened, to the width of this moment; address_ keeps the whole for the
    // browser.
    setText(fontMetrics().elidedText(address, Qt::ElideRight, width()));
}

void TOvcURL::enterEvent(QEnterEvent* /*event*/)
{
    setTextColour(*this, Qt::red);
}

void TOvcURL::leaveEvent(QEvent* /*event*/)
{
    setTextColour(*this, Qt::blue);
}

void TOvcURL::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // The release goes to whoever took the press.
}

void TOvcURL::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the label before letting go cancels the click.
    const bool clicked = event->button() == Qt::LeftButton && rect().contains(event->pos());
    if (clicked && !os::openInBrowser(*this, address_))
        os::beep();
}

void setTextColour(QLabel& label, QColor colour)
{
    QPalette palette = label.palette();
    // Hue and saturation stay: on a background of lightness 40, blue keeps its hue and rises to
    // 205.
    if (palette.color(QPalette::Window).lightness() < 128)
        colour.setHsl(colour.hslHue(), colour.hslSaturation(), 205);
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}
