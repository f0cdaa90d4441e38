#pragma once

#include "form.h"

#include <QMdiSubWindow>
#include <QPointer>

/// A child window of an MDI frame.
///
/// However it becomes the active child, the keyboard is in it at once, on its active control: the one that last had
/// the focus there. Qt's own memory of that control is not relied on, for it goes stale and skips to the next one.
class TChildForm : public TForm<QMdiSubWindow> {
public:
    /// For the application object, which sees the events.
    static void followFocus(QWidget* control);

protected:
    explicit TChildForm(QMdiArea& area);

    /// Builds the controls of a Designer form inside the window, which takes that form's name, caption and size.
    template <class Design>
    void load(Design& design)
    {
        design.setupUi(widget());
        adoptDesign();
    }

    /// In place of setFocus(), which is forgotten unless the window has the keyboard at that moment.
    void setActiveControl(QWidget* control);

    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void bringToFront() override;
    void takeKeyboard() override;

    void adoptDesign();
    /// Another child that is not minimised, or null.
    QMdiSubWindow* showingSibling() const;

    QPointer<QWidget> activeControl_;
    bool changingState_ = false;
};
