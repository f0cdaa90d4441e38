#include "childform.h"

#include "os.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QScopedValueRollback>

TChildForm::TChildForm(QMdiArea& area) : TForm(nullptr)
{
    setWidget(new QWidget);
    activeControl_ = widget();
    area.addSubWindow(this);
    setWindowIcon(QApplication::windowIcon());
    setFocusPolicy(Qt::ClickFocus); // The border is no tab stop.

    // The one entry with a tick, "Stay on Top", would keep this window over the active one.
    for (const QAction* entry : systemMenu()->actions()) {
        if (entry->isCheckable())
            delete entry;
    }
}

void TChildForm::adoptDesign()
{
    setObjectName(widget()->objectName());
    widget()->setObjectName("clientArea");
    setWindowTitle(widget()->windowTitle());
    resize(widget()->size());
}

void TChildForm::followFocus(QWidget* control)
{
    auto* child = dynamic_cast<TChildForm*>(formOf(control));
    // What only the Tab key reaches, such as a row of tabs, gets the focus in no other way.
    if (child && child != control && !child->changingState_ && (control->focusPolicy() & Qt::ClickFocus))
        child->activeControl_ = control;
}

void TChildForm::setActiveControl(QWidget* control)
{
    activeControl_ = control;
    takeKeyboard();
}

void TChildForm::bringToFront()
{
    // Activated first: were it maximised in place of its sibling while it is being restored, Qt would lose its size.
    mdiArea()->setActiveSubWindow(this);
    restoreAndShow();
    os::bringToForeground(*window());
    activate(); // At once: the system confirms the frame's activation only later, or not at all.
}

void TChildForm::takeKeyboard()
{
    if (changingState_ || mdiArea()->activeSubWindow() != this)
        return;
    if (QMdiSubWindow* sibling = isMinimized() ? showingSibling() : nullptr) {
        mdiArea()->setActiveSubWindow(sibling);
        return;
    }
    activeControl_->setFocus();
    // Only now does Qt let the focus rest on the border: it would otherwise pick one of the hidden controls.
    if (isMinimized())
        setFocus();
}

void TChildForm::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange || static_cast<QWindowStateChangeEvent*>(event)->isOverride()) {
        TForm::changeEvent(event);
        return;
    }
    {
        // Qt hides the window while it minimises, maximises or restores it, which pushes the focus on.
        const QScopedValueRollback changing(changingState_, true);
        TForm::changeEvent(event);
    }
    takeKeyboard();
}

void TChildForm::focusInEvent(QFocusEvent* event)
{
    // A click on the title bar, or on anything else that takes no focus.
    if (event->reason() == Qt::MouseFocusReason) {
        mdiArea()->setActiveSubWindow(this);
        takeKeyboard();
    }
}

QMdiSubWindow* TChildForm::showingSibling() const
{
    for (QMdiSubWindow* child : mdiArea()->subWindowList()) {
        if (child != this && child->isVisible() && !child->isMinimized())
            return child;
    }
    return nullptr;
}
