#pragma once

#include "adsdata.h"
#include "catalogue.h"

/// The data module: the verse table that the reading window walks, and the query that holds a search's results.
/// Both have the same fields: the verse's number in the Bible, its book, chapter and verse numbers, its text, and
/// its calculated reference ("Gn 1,1").
class TDM {
public:
    TDM();
    ~TDM();
    Q_DISABLE_COPY_MOVE(TDM)

    TAdsConnection AdsConnection;

    TAdsTable tblLeitura{"tblLeitura", AdsConnection};
    TDataSource dsLeitura{tblLeitura};
    TAutoIncField tblLeituracod{tblLeitura, "cod"};
    TStringField tblLeituralivro{tblLeitura, "livro", 2};
    TStringField tblLeituracap{tblLeitura, "cap", 3};
    TStringField tblLeituravv{tblLeitura, "vv", 3};
    TMemoField tblLeituraverso{tblLeitura, "verso"};
    TStringField tblLeituraCitacao{tblLeitura, "Citacao", 16, TField::Kind::Calculated};

    TAdsQuery qryPesquisa{"qryPesquisa", AdsConnection};
    TDataSource dsPesquisa{qryPesquisa};
    TAutoIncField qryPesquisacod{qryPesquisa, "cod"};
    TStringField qryPesquisalivro{qryPesquisa, "livro", 2};
    TStringField qryPesquisacap{qryPesquisa, "cap", 3};
    TStringField qryPesquisavv{qryPesquisa, "vv", 3};
    TMemoField qryPesquisaverso{qryPesquisa, "verso"};
    TStringField qryPesquisaCitacao{qryPesquisa, "Citacao", 16, TField::Kind::Calculated};

private:
    void tblLeituraCalcFields();
    void qryPesquisaCalcFields();
};

/// The one data module, while it exists.
inline TDM* DM = nullptr;
