#pragma once

#include "handler.h"

#include <QCloseEvent>
#include <QDialog>

/// The life cycle that the program's windows share, whether top-level or MDI child.
///
/// One form at a time is the active one. It changes only when another form takes over, so message boxes, drop-down
/// lists and other applications neither activate nor deactivate a form, and the user who comes back from one of them,
/// other than by a click, finds the form that was left. An MDI frame stands for its current child.
class Form {
public:
    /// Makes the form visible and brings it to the front.
    void Show();

    // For the application object and the MDI frame, which see the events.
    static void followActivation();
    static void followClick(const QWidget* receiver);
    static void previewKey(QWidget* receiver, int key);

protected:
    explicit Form(QWidget& window) : window_(window) {}
    virtual ~Form();

    /// Once, just before the form first becomes visible.
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormDeactivate() {}
    /// Sees every key before the form's controls do.
    virtual void FormKeyDown(int /*key*/) {}
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}
    /// After FormClose. The form must not be used again, though it lives until the current event has been handled.
    virtual void FormDestroy() {}

    /// Asks, then runs the closing handlers. Returns whether the window closes.
    bool requestClose();

    /// The form that a control lies in, or null.
    static Form* formOf(QWidget* control);
    void restoreAndShow();
    void activate();

private:
    virtual void bringToFront();
    /// Whenever the form is activated, also if it was the active one already. A top-level form leaves it to Qt.
    virtual void takeKeyboard() {}

    QWidget& window_;
    bool shown_ = false;
    bool beenActive_ = false;
    bool closed_ = false;
};

/// A Qt window that is a form. It frees itself when it is closed.
template <class Window>
class TForm : public Window, public Form {
protected:
    explicit TForm(QWidget* parent, Qt::WindowFlags flags = {})
        : Window(parent, flags), Form(*static_cast<Window*>(this))
    {
        this->setAttribute(Qt::WA_DeleteOnClose);
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (requestClose())
            Window::closeEvent(event);
        else
            event->ignore();
    }
};

/// A title bar with a close button and nothing else.
inline constexpr Qt::WindowFlags dialogBorder =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

/// A dialog of fixed size, centred on the screen. It is freed by the time ShowModal returns.
class TModalForm : public TForm<QDialog> {
public:
    void ShowModal();

protected:
    using TForm::TForm;
};

void centreOnScreen(QWidget& window);
