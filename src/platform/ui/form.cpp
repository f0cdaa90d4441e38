#include "form.h"

#include "os.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>

namespace {

Form* activeForm = nullptr;
/// The keyboard has left the program, and no form has been activated since.
bool away = false;

/// The window that has the user's attention when `window` is the active top-level one.
QWidget* currentChildOr(QWidget* window)
{
    const auto* area = window->findChild<QMdiArea*>(QString(), Qt::FindDirectChildrenOnly);
    return area && area->currentSubWindow() ? area->currentSubWindow() : window;
}

/// Passes the keyboard on from a dialog's owner to the dialog, unless it was a click that activated the owner.
void returnTo(QWidget& dialog)
{
    constexpr int clickDelay = 150; // In milliseconds. The click arrives only after the activation that it causes.
    QTimer::singleShot(clickDelay, &dialog, [&dialog] {
        if (away && dialog.parentWidget()->isActiveWindow())
            os::bringToForeground(dialog);
    });
}

} // namespace

Form::~Form()
{
    if (activeForm == this)
        activeForm = nullptr;
}

void Form::Show()
{
    if (!std::exchange(shown_, true))
        guarded([this] { FormShow(); });
    bringToFront();
}

void Form::bringToFront()
{
    restoreAndShow();
    if (beenActive_) // A new window is activated by the system; our request could arrive after it has closed.
        os::bringToForeground(window_);
}

void Form::restoreAndShow()
{
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
}

void Form::followActivation()
{
    QWidget* window = QApplication::activeWindow();
    const QWidget* modal = QApplication::activeModalWidget();
    away = away || !window;
    if (!window || (modal && modal != window))
        return;
    // Some window managers come back to a dialog's owner in place of the dialog.
    if (away && activeForm && activeForm->window_.parentWidget() == window)
        returnTo(activeForm->window_);
    else if (auto* form = dynamic_cast<Form*>(currentChildOr(window)))
        form->activate();
}

void Form::followClick(const QWidget* receiver)
{
    if (auto* form = dynamic_cast<Form*>(currentChildOr(receiver->window())); form && form != activeForm)
        form->activate();
}

void Form::previewKey(QWidget* receiver, int key)
{
    if (Form* form = formOf(receiver); form && !form->closed_ && !form->window_.isMinimized())
        guarded([form, key] { form->FormKeyDown(key); });
}

Form* Form::formOf(QWidget* control)
{
    // A drop-down list or a menu is a window of its own, so it is not the form's.
    while (!dynamic_cast<Form*>(control) && !control->isWindow())
        control = control->parentWidget();
    return dynamic_cast<Form*>(control);
}

bool Form::requestClose()
{
    if (closed_)
        return true;
    guarded([this] { closed_ = FormCloseQuery(); });
    if (!closed_)
        return false;
    if (activeForm == this)
        activeForm = nullptr;
    guarded([this] { FormClose(); });
    FormDestroy();
    return true;
}

void Form::activate()
{
    if (closed_)
        return;
    away = false;
    if (activeForm != this) {
        beenActive_ = true;
        if (Form* previous = std::exchange(activeForm, this))
            guarded([previous] { previous->FormDeactivate(); });
        guarded([this] { FormActivate(); });
    }
    takeKeyboard();
}

void TModalForm::ShowModal()
{
    setFixedSize(size());
    centreOnScreen(*this);
    exec();
}

void centreOnScreen(QWidget& window)
{
    const QWidget& reference = window.parentWidget() ? *window.parentWidget() : window;
    window.move(reference.screen()->availableGeometry().center() - window.rect().center());
}
