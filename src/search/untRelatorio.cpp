/*
 * Lays out the report of a search as bands, each with its height and items at fixed coordinates.
 * The constructor joins them into one TQuickRep over DM->qryPesquisa. The title band's texts are
 * fixed from the SearchSummary when the form is built, while the detail band names the query's
 * fields and so takes its text from the records. The query therefore has to stay open for as long
 * as the report is in use.
 */
#include "untRelatorio.h"

#include "form.h"
#include "homepage.h"
#include "untDM.h"

#include <QUrl>

namespace {

using namespace report;

constexpr bool bold = true;
// Bands with these edges alone carry on the frame at left and right without a line between them.
constexpr Qt::Edges sides = Qt::LeftEdge | Qt::RightEdge;

FixedBand PageHeaderBand1()
{
    // host() leaves only the site's name, without scheme or path.
    const TQRLabel QRLabel1{{3.2, 4.2}, "VERIDAN - VIZOZI RUVIZODI -    " + QUrl(homePage).host(), bold};
    const TQRSysData QRSysData1{{115.4, 4.2}, qrsDateTime};
    const TQRLabel QRLabel4{{164.0, 4.2}, "Página:"};
    const TQRSysData QRSysData2{{177.8, 4.2}, qrsPageNumber};
    return {10.6, sides | Qt::TopEdge | Qt::BottomEdge, {QRLabel1, QRLabel4}, {QRSysData1, QRSysData2}};
}

FixedBand TitleBand1(const SearchSummary& search)
{
    const TQRLabel QRLabel5{{3.2, 3.2}, "Palavra pesquisada:"};
    const TQRLabel QRLabelPalavraPesq{{37.0, 3.2}, search.text, bold};
    const TQRLabel QRLabel7{{120.7, 3.2}, "Testamento:"};
    const TQRLabel QRLabelTestamen{{141.8, 3.2}, search.testamentName(), bold};
    const TQRLabel QRLabel6{{3.2, 9.5}, "Número de ocorrências:"};
    const TQRLabel QRLabelNumOcorr{{42.3, 9.5}, search.count, bold};
    return {15.6, sides, {QRLabel5, QRLabelPalavraPesq, QRLabel7, QRLabelTestamen, QRLabel6, QRLabelNumOcorr}};
}

FixedBand ColumnHeaderBand1()
{
    const TQRLabel QRLabel2{{3.2, 4.2}, "Citação:"};
    const TQRLabel QRLabel3{{27.5, 4.2}, "Texto do versículo:"};
    return {10.6, sides, {QRLabel2, QRLabel3}};
}

DetailBand DetailBand1()
{
    // The two fields start at 3.2 and 27.5, like their headings in ColumnHeaderBand1, so a heading
    // and its field have to be moved together.
    const TQRDBText QRDBText1{{3.2, 2.1}, "Citacao"};
    const TQRShape QRShape1{{20.1, 1.1, 3.4, 6.6}};
    const TQRDBRichText QRDBRichText1{{27.5, 2.1}, "verso", 158.0};
    return {9.3, QRDBText1, QRShape1, QRDBRichText1};
}

} // namespace

TfrmRelatorio::TfrmRelatorio(const SearchSummary& search, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      qrptRelatorio{DM->qryPesquisa,
                    "Veridan - Relatório de pesquisa",
                    {.margin = 10,
                     .pageHeader = PageHeaderBand1(),
                     .title = TitleBand1(search),
                     .columnHeader = ColumnHeaderBand1(),
                     .detail = DetailBand1()}}
{
    // Set only while the form exists, as the destructor clears it. The single pointer allows for
    // one report at a time.
    frmRelatorio = this;
    setObjectName("frmRelatorio");
    setWindowTitle("Formulário de relatório");
    // The preview would cover it anyway, and some window managers lose the keyboard over it when the preview closes.
    setAttribute(Qt::WA_DontShowOnScreen);
    setFixedSize(106, 2);
    centreOnScreen(*this);
}

TfrmRelatorio::~TfrmRelatorio()
{
    frmRelatorio = nullptr;
}
