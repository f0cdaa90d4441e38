/*
 * Runs a text search in one testament and lets its results be browsed, read, copied and reported.
 * btnPesquisarClick has the SQL built, opens DM->qryPesquisa with it and leaves count and buttons
 * to showOutcome. Grid and memo are bound to that query, so a newly shown record comes back
 * through dbrtPesquisaChange, which colours the word and names the verse. PalavraPesq and
 * searchedTestament_ are set when a search starts, so later changes to the controls do not alter
 * what is highlighted or reported.
 */
#include "untPesquisa.h"

#include "clipboard.h"
#include "labels.h"
#include "querytext.h"
#include "quotation.h"
#include "screencursor.h"
#include "untDM.h"
#include "untLeitura.h"
#include "untMain.h"
#include "untRelatorio.h"
#include "windows1252.h"

#include <QFile>
#include <QRadioButton>
#include <QScopeGuard>

namespace {

// FormCreate installs the animated cursor under this number, and btnPesquisarClick asks for it by
// the same one.
constexpr int crPesquisa = 200;

/// The current result's reference with the book's full name: "Gênesis 1,1".
QString fullReference()
{
    const Testament testament = testamentOfVerse(DM->qryPesquisacod.asInteger());
    // The list starts at index 0 with the testament's first book, so that book's number is
    // subtracted.
    const QString item =
        frmMain->bookList(testament).itemText(DM->qryPesquisalivro.asInteger() - firstBookOf(testament));
    // Cuts the entry before the space that precedes the parenthesis: in "Gênesis (Gn)" it stands
    // at 8, and the first 7 characters are kept.
    return item.left(item.indexOf('(') - 1) + ' ' + DM->qryPesquisacap.asString() + ',' + DM->qryPesquisavv.asString();
}

} // namespace

void openSearchWindow()
{
    if (!frmPesquisa)
        frmPesquisa = new TfrmPesquisa;
    frmPesquisa->Show();
}

TfrmPesquisa::TfrmPesquisa() : TChildForm(*frmMain->MdiArea)
{
    load(*this);
    // Item 1 is the New Testament, as rdgTestamClick reads it. The handler is not yet connected,
    // so FormShow gives OperTestam the matching value.
    rdgTestam->setItemIndex(1);
    setTextColour(*lblQuantOcorr, Qt::darkBlue);
    setTextColour(*lblCitacExtenso, Qt::darkBlue);
    orderTabStops();
    DBGrid1->bind(DM->dsPesquisa, "Citacao", "Citação");
    dbrtPesquisa->bind(DM->dsPesquisa, "verso");

    // QLineEdit has no signal for a double click, so eventFilter catches it.
    edtPesquisa->installEventFilter(this);
    on(rdgTestam, &TRadioGroup::itemSelected, this, &TfrmPesquisa::rdgTestamClick);
    on(edtPesquisa, &QLineEdit::returnPressed, this, &TfrmPesquisa::edtPesquisaKeyPress);
    on(btnPesquisar, &QPushButton::clicked, this, &TfrmPesquisa::btnPesquisarClick);
    on(dbrtPesquisa, &TDBMemo::recordShown, this, &TfrmPesquisa::dbrtPesquisaChange);
    on(spbLerCap, &QToolButton::clicked, this, &TfrmPesquisa::spbLerCapClick);
    on(spbLerVv, &QToolButton::clicked, this, &TfrmPesquisa::spbLerVvClick);
    on(spbCopiar, &QToolButton::clicked, this, &TfrmPesquisa::spbCopiarClick);
    on(spbCopiarPesquisa, &QToolButton::clicked, this, &TfrmPesquisa::spbCopiarPesquisaClick);
    on(spbRelatorio, &QToolButton::clicked, this, &TfrmPesquisa::spbRelatorioClick);
    guarded([this] { FormCreate(); }); // The window is of use without its cursor too.
}

void TfrmPesquisa::orderTabStops()
{
    QWidgetList stops{edtPesquisa, btnPesquisar, CheckBox1};
    for (QRadioButton* item : rdgTestam->findChildren<QRadioButton*>())
        stops.append(item);
    stops << DBGrid1 << dbrtPesquisa;
    // Each call links just two widgets, so the whole order is made of overlapping pairs.
    for (qsizetype index = 1; index < stops.size(); ++index)
        setTabOrder(stops[index - 1], stops[index]);
}

void TfrmPesquisa::FormCreate()
{
    QFile cursorFile(":/pesquisa.ani");
    cursorFile.open(QIODevice::ReadOnly);
    AniIcon1->AniFile().ReadData(&cursorFile);
    ScreenCursor::install(crPesquisa, AniIcon1->AniFile().CreateCursor());
}

void TfrmPesquisa::FormShow()
{
    OperTestam = newTestamentOperator;
    move(2, 2);
    setActiveControl(edtPesquisa);
}

void TfrmPesquisa::FormActivate()
{
    frmMain->tickWindowEntry(frmMain->Teladepesquisa1);
}

void TfrmPesquisa::FormClose()
{
    DM->qryPesquisa.close();
    frmMain->Teladepesquisa1->setChecked(false);
}

void TfrmPesquisa::FormDestroy()
{
    ::frmPesquisa = nullptr;
}

bool TfrmPesquisa::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonDblClick || watched != edtPesquisa)
        return TChildForm::eventFilter(watched, event);
    // Reporting the event as handled keeps the line edit from selecting a single word in place of
    // the whole text.
    edtPesquisaDblClick();
    return true;
}

// Searching

void TfrmPesquisa::rdgTestamClick()
{
    OperTestam = rdgTestam->itemIndex() == 0 ? oldTestamentOperator : newTestamentOperator;
}

void TfrmPesquisa::edtPesquisaKeyPress()
{
    setActiveControl(btnPesquisar);
    btnPesquisarClick();
}

void TfrmPesquisa::edtPesquisaDblClick()
{
    edtPesquisa->selectAll();
}

void TfrmPesquisa::btnPesquisarClick()
{
    const std::optional<QString> sql = MontaSqlPesq(edtPesquisa->text(), OperTestam, CheckBox1->isChecked());
    // Returns before anything is changed, so the previous results and their highlighting stay.
    if (!sql) {
        showMessage("Sua pesquisa deve conter no mínimo 2 caracteres.");
        setActiveControl(edtPesquisa);
        return;
    }
    // Set before the query opens, because showing the first record already makes SelPalavPesq look
    // for this text.
    PalavraPesq = edtPesquisa->text();
    searchedTestament_ = OperTestam == oldTestamentOperator ? Testament::Old : Testament::New;

    const ScreenCursor searching(crPesquisa);
    // Runs even if setSql or open throws, so count and buttons do not linger from the search
    // before. Declared after the cursor, it finishes while the search cursor is still showing.
    const auto whateverHappens = qScopeGuard([this] { showOutcome(); });
    DM->qryPesquisa.setSql(*sql);
    DM->qryPesquisa.open();
}

void TfrmPesquisa::showOutcome()
{
    const TAdsQuery& query = DM->qryPesquisa;
    const bool found = query.position() >= 0;
    setActiveControl(DBGrid1);
    // A search without matches shows 0, while a query that did not open shows nothing.
    lblQuantOcorr->setText(query.active() ? QString::number(query.recordCount()) : QString());
    for (QToolButton* button : {spbLerCap, spbLerVv, spbCopiar, spbCopiarPesquisa, spbRelatorio})
        button->setEnabled(found);
    // dbrtPesquisaChange leaves this label alone when there is no record, so the old reference has
    // to be removed here.
    if (!found)
        lblCitacExtenso->clear();
}

// The current result

void TfrmPesquisa::dbrtPesquisaChange()
{
    SelPalavPesq();
    if (DM->qryPesquisa.position() >= 0)
        lblCitacExtenso->setText(fullReference());
}

void TfrmPesquisa::SelPalavPesq()
{
    QList<QTextEdit::ExtraSelection> highlights;
    // The index found is used as a cursor position, which relies on toUpper keeping the length.
    // For "luz" in "Haja luz." it is 5, and the selection runs from 5 to 8.
    const qsizetype start =
        windows1252::toUpper(dbrtPesquisa->document()->toRawText()).indexOf(windows1252::toUpper(PalavraPesq));
    // The text is sought literally here, so one that matched through a wildcard may not be found,
    // and nothing is coloured.
    if (start >= 0) {
        QTextEdit::ExtraSelection& word = highlights.emplaceBack();
        word.cursor = QTextCursor(dbrtPesquisa->document());
        word.cursor.setPosition(int(start));
        word.cursor.setPosition(int(start + PalavraPesq.size()), QTextCursor::KeepAnchor);
        word.format.setForeground(Qt::blue);
    }
    // Extra selections colour the view and leave the document as it is. Each call replaces the
    // previous set, so an empty list takes the old colour away.
    dbrtPesquisa->setExtraSelections(highlights);
}

// The five buttons

void TfrmPesquisa::spbLerCapClick()
{
    readChapter({DM->qryPesquisalivro.asInteger(), DM->qryPesquisacap.asInteger()});
}

void TfrmPesquisa::spbLerVvClick()
{
    readVerse("cod", {DM->qryPesquisacod.asInteger()});
}

void TfrmPesquisa::spbCopiarClick()
{
    setClipboardText(quotedVerse(dbrtPesquisa->text(), DM->qryPesquisaCitacao.asString()));
}

void TfrmPesquisa::spbCopiarPesquisaClick()
{
    const ScreenCursor busy(Qt::WaitCursor);
    setClipboardText(resultList(summary()));
}

void TfrmPesquisa::spbRelatorioClick()
{
    // The report walks the same query that the grid shows. The bookmark, destroyed first, returns
    // it to the user's record before the controls follow again.
    const TDataSet::ControlsDisabled walking(DM->qryPesquisa);
    const TDataSet::Bookmark bookmark(DM->qryPesquisa);
    try {
        // The form is local to this block, so the report exists only until Preview returns or
        // throws.
        TfrmRelatorio form(summary(), window());
        form.show();
        form.qrptRelatorio.Preview(window());
    } catch (const std::exception&) {
        showMessage("Use o painel de controle para selecionar uma impressora padrão.");
    }
}

SearchSummary TfrmPesquisa::summary() const
{
    // The count is taken as the label shows it, so window, copied list and report agree.
    return {PalavraPesq, searchedTestament_, lblQuantOcorr->text()};
}
