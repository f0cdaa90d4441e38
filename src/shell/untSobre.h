/*
 * Declares the about box together with the global pointer through which it is opened.
 */
#pragma once

#include "form.h"
#include "ui_untSobre.h"

#include <QPointer>

/// The about box.
class TfrmSobre final : public TModalForm, public Ui::frmSobre {
public:
    explicit TfrmSobre(QWidget* owner);

private:
    void FormKeyDown(int key) override;
    void Button1Click() { close(); }
    void OvoDePascoaExecute();
};

// Becomes null by itself when the dialog is deleted.
inline QPointer<TfrmSobre> frmSobre;
