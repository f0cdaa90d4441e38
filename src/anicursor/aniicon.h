#pragma once

#include "aniiconfile.h"

#include <QBasicTimer>
#include <QWidget>

/// A control that shows an animated-cursor file, and can behave like a flat button.
class TAniIcon : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Animated MEMBER FAnimated WRITE SetAnimated)
    Q_PROPERTY(bool AnimateOnEnter MEMBER FAnimateOnEnter)
    Q_PROPERTY(int Frame MEMBER FFrame WRITE SetFrame)
    Q_PROPERTY(bool Transparent MEMBER FTransparent)
    Q_PROPERTY(bool Center MEMBER FCenter WRITE SetCenter)
    Q_PROPERTY(bool ButtonStyle MEMBER FButtonStyle)
    /// For a form editor to set: the control then outlines itself, so that it can be seen when empty.
    Q_PROPERTY(bool Designing MEMBER FDesigning STORED false)

public:
    explicit TAniIcon(QWidget* parent = nullptr);

    TAniIconFile& AniFile() { return FAniFile; }
    /// Copies into the control's own file, as TAniIconFile::Assign does.
    void SetAniFile(const QObject* source);
    void SetAnimated(bool animated);
    /// Frame then reads what the file accepted. It does not follow the animation.
    void SetFrame(int index);
    void SetCenter(bool center);

    QSize sizeHint() const override { return TAniIconFile::size; }

signals:
    void OnClick();
    void OnDblClick();
    void OnMouseDown(Qt::MouseButton button, QPoint position);
    void OnMouseMove(QPoint position);
    void OnMouseUp(Qt::MouseButton button, QPoint position);

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void AniFileChanged() { repaint(); }
    void setHovered(bool hovered);
    void setPressed(bool pressed);

    TAniIconFile FAniFile;
    QBasicTimer FTimer;
    bool FAnimated = false;
    int FFrame = 0;
    bool FTransparent = false;
    bool FAnimateOnEnter = false;
    bool FCenter = false;
    bool FButtonStyle = false;
    bool FDesigning = false;
    bool FMouseIn = false;
    bool FPressed = false;
};
