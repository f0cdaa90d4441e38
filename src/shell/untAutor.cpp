/*
 * Shows a modal dialog with a picture and a button, and closes it on Escape.
 */
#include "untAutor.h"

#include "pictures.h"

TfrmAutor::TfrmAutor(QWidget* owner) : TModalForm(owner, dialogBorder)
{
    setupUi(this);
    showPicture(*Image1, "emblem.jpg");
    on(Button1, &QPushButton::clicked, this, &TfrmAutor::Button1Click);
}

void TfrmAutor::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        close();
}
