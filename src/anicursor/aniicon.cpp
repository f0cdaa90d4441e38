/*
 * Shows the current frame of a TAniIconFile and turns mouse events into signals. While animated, a
 * timer calls the file's Step, and the file calls back through FOnFrame when it moves on, which
 * repaints the control. Setting a file or a frame directly makes no such callback, so those
 * setters ask for painting themselves. The hover and press flags choose the button's border, and
 * hovering can also start and stop the timer.
 */
#include "aniicon.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int tickMilliseconds = 20;

void drawFrame3D(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    // The second line runs over the two shared corners, so they end up in the bottom-right colour.
    painter.setPen(topLeft);
    painter.drawPolyline(QPolygon({rect.bottomLeft(), rect.topLeft(), rect.topRight()}));
    painter.setPen(bottomRight);
    painter.drawPolyline(QPolygon({rect.topRight(), rect.bottomRight(), rect.bottomLeft()}));
}

} // namespace

TAniIcon::TAniIcon(QWidget* parent) : QWidget(parent)
{
    FAniFile.FOnFrame = [this] { AniFileChanged(); };
    resize(TAniIconFile::size);
    // Without tracking, moves arrive just while a button is held, and OnMouseMove would miss the
    // rest.
    setMouseTracking(true);
}

void TAniIcon::SetAniFile(const QObject* source)
{
    FAniFile.Assign(source);
    update();
}

void TAniIcon::SetAnimated(bool animated)
{
    // A timer that already runs is left alone, as a restart would delay its next tick.
    FAnimated = animated;
    if (!animated)
        FTimer.stop();
    else if (!FTimer.isActive())
        FTimer.start(tickMilliseconds, Qt::PreciseTimer, this);
}

void TAniIcon::SetFrame(int index)
{
    FAniFile.SetFrame(index);
    FFrame = FAniFile.frame();
    repaint();
}

void TAniIcon::SetCenter(bool center)
{
    FCenter = center;
    repaint();
}

bool TAniIcon::event(QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        setHovered(event->type() == QEvent::Enter);
    return QWidget::event(event);
}

void TAniIcon::timerEvent(QTimerEvent* /*event*/)
{
    FAniFile.Step();
}

void TAniIcon::paintEvent(QPaintEvent* /*event*/)
{
    // Qt has painted the parent under the control by now.
    QPainter painter(this);
    if (!FTransparent)
        painter.fillRect(rect(), palette().window());

    // In a control of 50 by 40 the room is 18 by 8 and the picture starts at (9, 4). In a smaller
    // control the room is negative, and centring cuts both sides alike.
    const QSize room = size() - TAniIconFile::size;
    FAniFile.Draw(painter, FCenter ? QPoint(room.width() / 2, room.height() / 2) : QPoint());

    // Pressed wins over hovered: dark above and light below looks sunken, the reverse raised.
    const QColor gray(0x80, 0x80, 0x80);
    if (FButtonStyle && FPressed)
        drawFrame3D(painter, rect(), gray, Qt::white);
    else if (FButtonStyle && FMouseIn)
        drawFrame3D(painter, rect(), Qt::white, gray);

    if (FDesigning) {
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
        // A one-pixel pen draws a rectangle one pixel larger than its size, hence the -1.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TAniIcon::mousePressEvent(QMouseEvent* event)
{
    emit OnMouseDown(event->button(), event->pos());
    if (event->button() == Qt::LeftButton)
        setPressed(true);
}

// Qt sends this in place of the second press. Passing it on makes the second release a click too.
void TAniIcon::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit OnDblClick();
    mousePressEvent(event);
}

void TAniIcon::mouseMoveEvent(QMouseEvent* event)
{
    emit OnMouseMove(event->pos());
}

void TAniIcon::mouseReleaseEvent(QMouseEvent* event)
{
    // Tested before setPressed clears the flag. A press that is dragged out and released outside
    // gives OnMouseUp without OnClick.
    if (FPressed && event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit OnClick();
    emit OnMouseUp(event->button(), event->pos());
    setPressed(false);
}

void TAniIcon::setHovered(bool hovered)
{
    // Leaving also stops an animation that SetAnimated had started.
    if (FAnimateOnEnter && isEnabled())
        SetAnimated(hovered);
    FMouseIn = hovered;
    repaint();
}

void TAniIcon::setPressed(bool pressed)
{
    FPressed = pressed;
    if (FButtonStyle)
        repaint();
}
