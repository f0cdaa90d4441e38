#pragma once

#include "form.h"
#include "ui_untSplash.h"

#include <QPointer>
#include <QTimer>

/// The picture shown for three seconds at start.
class TfrmSplash final : public TModalForm, public Ui::frmSplash {
public:
    explicit TfrmSplash(QWidget* owner);

private:
    void Timer1Timer();
    /// Unlike other dialogs, it does not close on Esc.
    void keyPressEvent(QKeyEvent* /*event*/) override {}

    QTimer Timer1;
};

inline QPointer<TfrmSplash> frmSplash;
