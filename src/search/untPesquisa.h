#pragma once

#include "childform.h"
#include "resultlist.h"
#include "ui_untPesquisa.h"

#include <QPointer>

/// The search window. It keeps no results of its own: its controls follow the data module's search query.
class TfrmPesquisa final : public TChildForm, public Ui::frmPesquisa {
public:
    TfrmPesquisa();

private:
    void FormCreate();
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    void FormDestroy() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void rdgTestamClick();
    void edtPesquisaKeyPress();
    void edtPesquisaDblClick();
    void btnPesquisarClick();

    void dbrtPesquisaChange();
    void SelPalavPesq();

    void spbLerCapClick();
    void spbLerVvClick();
    void spbCopiarClick();
    void spbCopiarPesquisaClick();
    void spbRelatorioClick();

    void orderTabStops();
    void showOutcome();
    SearchSummary summary() const;

    /// The radio group may have been changed since.
    Testament searchedTestament_ = Testament::New;
};

/// The one search window, or null.
inline QPointer<TfrmPesquisa> frmPesquisa;

/// The testament of the next search, as MontaSqlPesq takes it.
inline QString OperTestam;
/// The text of the last search, as it was typed.
inline QString PalavraPesq;

void openSearchWindow();
