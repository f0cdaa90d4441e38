#pragma once

#include "catalogue.h"
#include "form.h"
#include "ui_untEscolhaLeitura.h"

#include <QPointer>

/// The passage chooser: a modeless dialog that closes as soon as another of the program's windows is activated.
class TfrmEscolhaLeitura final : public TForm<QWidget>, public Ui::frmEscolhaLeitura {
public:
    TfrmEscolhaLeitura();

private:
    void FormShow() override;
    void FormActivate() override;
    void FormDeactivate() override;
    void FormClose() override;
    void FormDestroy() override;

    // Each choice refills the lists to its right. Selections made by code run no handler by themselves.
    void rdgTestLeituClick();
    void cbxIndicesLeituChange();
    void cbxCapLeituChange();
    void cbxVvLeituChange();
    void LimpaCbx();

    void spbLerCapClick();
    void spbLerVvClick();

    void placeOverMainWindow();
    void preselectCurrentPassage();
    Testament chosenTestament() const;
    Chapter chosenChapter() const;
};

/// The one chooser, or null.
inline QPointer<TfrmEscolhaLeitura> frmEscolhaLeitura;

void openChooser();
