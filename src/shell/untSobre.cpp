/*
 * Sets up the about box with its link and text colours, and lets both Esc and the button end in
 * close().
 */
#include "untSobre.h"

#include "homepage.h"
#include "untAutor.h"

TfrmSobre::TfrmSobre(QWidget* owner) : TModalForm(owner, dialogBorder)
{
    setupUi(this);
    OvcURL1->setAddress(homePage);
    setTextColour(*Memo1, palette().color(QPalette::WindowText)); // Not greyed, though its box is disabled.
    setTextColour(*Label1, Qt::darkRed);
    setTextColour(*Label2, Qt::darkRed);
    setTextColour(*Label4, Qt::darkBlue);

    // An action's shortcut works only once the action belongs to a widget, so it is added to the
    // dialog itself.
    addAction(OvoDePascoa);
    on(OvoDePascoa, &QAction::triggered, this, &TfrmSobre::OvoDePascoaExecute);
    on(Button1, &QPushButton::clicked, this, &TfrmSobre::Button1Click);
}

void TfrmSobre::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        close();
}

void TfrmSobre::OvoDePascoaExecute()
{
    frmAutor = new TfrmAutor(this);
    frmAutor->ShowModal();
}
