#pragma once

#include "form.h"
#include "ui_untAutor.h"

#include <QPointer>

/// The dialog behind the about box's hidden shortcut.
class TfrmAutor final : public TModalForm, public Ui::frmAutor {
public:
    explicit TfrmAutor(QWidget* owner);

private:
    void FormKeyDown(int key) override;
    void Button1Click() { close(); }
};

inline QPointer<TfrmAutor> frmAutor;
