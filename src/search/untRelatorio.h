#pragma once

#include "quickrep.h"
#include "resultlist.h"

#include <QWidget>

/// The form that carries the report of a search. Its own window is a mere strip, which is never on the screen.
class TfrmRelatorio final : public QWidget {
public:
    TfrmRelatorio(const SearchSummary& search, QWidget* owner);
    ~TfrmRelatorio() override;

    const report::TQuickRep qrptRelatorio;
};

/// Null except while a report is open.
inline TfrmRelatorio* frmRelatorio = nullptr;
