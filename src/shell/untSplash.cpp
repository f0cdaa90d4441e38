/*
 * Shows a frameless picture and closes it from a timer once the progress bar is full.
 */
#include "untSplash.h"

#include "pictures.h"

TfrmSplash::TfrmSplash(QWidget* owner) : TModalForm(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setupUi(this);
    showPicture(*Image1, "splash.jpg");
    on(&Timer1, &QTimer::timeout, this, &TfrmSplash::Timer1Timer);
    Timer1.start(1000);
}

void TfrmSplash::Timer1Timer()
{
    // QProgressBar ignores a value above its maximum, so the maximum must be reachable in steps of
    // 30, or the equality below never holds.
    ProgressBar1->setValue(ProgressBar1->value() + 30);
    if (ProgressBar1->value() == ProgressBar1->maximum())
        close();
}
