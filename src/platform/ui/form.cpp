#include "form.h"

#include "os.h"

#include <QApplication>
#include <QMdiArea>
#include <QScreen>

namespace {

Form* activeForm = nullptr;

/// The window that has the user's attention when `window` is the active top-level one.
QWidget* currentChildOr(QWidget* window)
{
    const auto* area = window->findChild<QMdiArea*>(QString(), Qt::FindDirectChildrenOnly);
    return area && area->currentSubWindow() ? area->currentSubWindow() : window;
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
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();

    if (auto* child = qobject_cast<QMdiSubWindow*>(&window_)) {
        child->mdiArea()->setActiveSubWindow(child);
        os::bringToForeground(*child->window());
        activate();           // At once: the system confirms the frame's activation only later, or not at all.
    } else if (beenActive_) { // A new window is activated by the system; our request could arrive after it has closed.
        os::bringToForeground(window_);
    }
}

void Form::followActivation()
{
    QWidget* window = QApplication::activeWindow();
    const QWidget* modal = QApplication::activeModalWidget();
    if (!window || (modal && modal != window))
        return;
    if (auto* form = dynamic_cast<Form*>(currentChildOr(window)))
        form->activate();
}

void Form::previewKey(QWidget* receiver, int key)
{
    // A drop-down list or a menu is a window of its own, so its keys are not the form's.
    while (!dynamic_cast<Form*>(receiver) && !receiver->isWindow())
        receiver = receiver->parentWidget();
    if (auto* form = dynamic_cast<Form*>(receiver); form && !form->closed_ && !receiver->isMinimized())
        guarded([form, key] { form->FormKeyDown(key); });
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
    if (activeForm == this || closed_)
        return;
    beenActive_ = true;
    if (Form* previous = std::exchange(activeForm, this))
        guarded([previous] { previous->FormDeactivate(); });
    guarded([this] { FormActivate(); });
}

void TModalForm::ShowModal()
{
    setFixedSize(size());
    centreOnScreen(*this);
    exec();
}

TChildForm::TChildForm(QMdiArea& area) : TForm(nullptr)
{
    setWidget(new QWidget);
    area.addSubWindow(this);
    setWindowIcon(QApplication::windowIcon());
}

void TChildForm::adoptDesign()
{
    setObjectName(widget()->objectName());
    widget()->setObjectName("clientArea");
    setWindowTitle(widget()->windowTitle());
    resize(widget()->size());
}

void centreOnScreen(QWidget& window)
{
    const QWidget& reference = window.parentWidget() ? *window.parentWidget() : window;
    window.move(reference.screen()->availableGeometry().center() - window.rect().center());
}
