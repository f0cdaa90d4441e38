/*
 * Names the verse table and its index, and has both datasets compute their reference through one
 * helper. The module registers itself in DM while it lives, so there can be one at a time.
 */
#include "untDM.h"

namespace {

QString reference(const TField& livro, const TField& cap, const TField& vv)
{
    // `livro` is text that holds the book's number: 22, 3 and 2 give "Jó 3,2". A number outside
    // the catalogue throws.
    return Livros[livro.asInteger()].Sigla.toString() + ' ' + cap.asString() + ',' + vv.asString();
}

} // namespace

TDM::TDM()
{
    tblLeitura.TableName = "vd.adt";
    tblLeitura.IndexName = "INDX_COD";
    tblLeitura.OnCalcFields = [this] { tblLeituraCalcFields(); };
    qryPesquisa.OnCalcFields = [this] { qryPesquisaCalcFields(); };
    DM = this;
}

TDM::~TDM()
{
    DM = nullptr;
}

void TDM::tblLeituraCalcFields()
{
    tblLeituraCitacao.setAsString(reference(tblLeituralivro, tblLeituracap, tblLeituravv));
}

void TDM::qryPesquisaCalcFields()
{
    qryPesquisaCitacao.setAsString(reference(qryPesquisalivro, qryPesquisacap, qryPesquisavv));
}
