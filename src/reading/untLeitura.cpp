/*
 * Moves one shared cursor, DM->tblLeitura, through the verses and shows where it stands, as a
 * whole chapter or as a single verse. readChapter and readVerse create the window on demand and
 * choose the page with SincronizaAbas cleared, so that the page turn does not move the table
 * itself. Listing a chapter carries the cursor to its last verse, so chapter steps start from
 * LivroAtual and CapAtual, while verse steps move the cursor. TrataBotoes has to follow a move,
 * since it works out the buttons from the record then current.
 */
#include "untLeitura.h"

#include "clipboard.h"
#include "labels.h"
#include "quotation.h"
#include "untDM.h"
#include "untMain.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabBar>

namespace {

constexpr const char* flatTabs =
    "QTabBar::tab { padding: 4px 10px; margin: 0 3px 4px 0; border: 1px solid transparent; border-radius: 3px; }"
    "QTabBar::tab:hover { border-color: palette(mid); }"
    "QTabBar::tab:selected { border-color: palette(dark); background: palette(base); }";

Chapter currentChapter()
{
    return {DM->tblLeituralivro.asInteger(), DM->tblLeituracap.asInteger()};
}

QString currentTestament()
{
    return testamentOfVerse(DM->tblLeituracod.asInteger()) == Testament::Old ? "AT" : "NT";
}

/// Lists the current record's chapter from that record on, and leaves the table on the chapter's last verse.
QString listChapter()
{
    TAdsTable& table = DM->tblLeitura;
    QString listing;
    for (const Chapter chapter = currentChapter(); !table.eof() && currentChapter() == chapter; table.next())
        listing += DM->tblLeituravv.asString() + ". " + DM->tblLeituraverso.asString() + "\r\n";
    // The loop stops one record too far, on the next chapter's first verse, unless the table ended
    // first. Only the former needs the step back.
    if (!table.eof())
        table.prior();
    return listing;
}

TfrmLeitura& showReadingWindow()
{
    if (!frmLeitura)
        frmLeitura = new TfrmLeitura;
    frmLeitura->Show();
    return *frmLeitura;
}

} // namespace

void readChapter(Chapter chapter)
{
    // Cleared before the page is switched: setCurrentWidget can set off pageTurned, which would
    // otherwise list the table's old chapter first. The rollback restores the flag on every way
    // out, exceptions included.
    const QScopedValueRollback positioning(SincronizaAbas, false);
    TfrmLeitura& window = showReadingWindow();
    window.PageControl1->setCurrentWidget(window.TabSheet1);
    window.goToChapter(chapter);
}

bool readVerse(const QString& fields, const QVariantList& values)
{
    const QScopedValueRollback positioning(SincronizaAbas, false);
    DM->tblLeitura.open();
    // Located before showReadingWindow, so that a miss neither creates nor raises a window.
    if (!DM->tblLeitura.locate(fields, values))
        return false;
    TfrmLeitura& window = showReadingWindow();
    window.PageControl1->setCurrentWidget(window.TabSheet2);
    // The table was positioned before the window was shown, so buttons and labels are brought up
    // to date directly, without waiting for the memo to report a record.
    window.TrataBotoes();
    window.DBMemo1Change();
    return true;
}

void raiseReadingWindow()
{
    if (frmLeitura)
        frmLeitura->Show();
}

// The window

TfrmLeitura::TfrmLeitura() : TChildForm(*frmMain->MdiArea)
{
    load(*this);
    styleControls();
    DBMemo1->bind(DM->dsLeitura, "verso");

    on(PageControl1, &QTabWidget::currentChanged, this, &TfrmLeitura::pageTurned);
    on(spbAnteriorCap, &QToolButton::clicked, this, &TfrmLeitura::spbAnteriorCapClick);
    on(spbProximoCap, &QToolButton::clicked, this, &TfrmLeitura::spbProximoCapClick);
    on(UpDown1, &QSpinBox::valueChanged, this, &TfrmLeitura::UpDown1Click);
    on(spbCopiarCap, &QToolButton::clicked, this, &TfrmLeitura::spbCopiarCapClick);
    on(DBMemo1, &TDBMemo::recordShown, this, &TfrmLeitura::DBMemo1Change);
    on(spbAnteriorVv, &QToolButton::clicked, this, &TfrmLeitura::spbAnteriorVvClick);
    on(spbProximoVv, &QToolButton::clicked, this, &TfrmLeitura::spbProximoVvClick);
    on(spbCopiarVv, &QToolButton::clicked, this, &TfrmLeitura::spbCopiarVvClick);
}

void TfrmLeitura::styleControls()
{
    PageControl1->tabBar()->setStyleSheet(flatTabs);
    PageControl1->tabBar()->setDrawBase(false);
    // A mouse click on a tab does not take the focus, so the arrow keys stay with FormKeyDown. The
    // Tab key can still reach the tabs.
    PageControl1->tabBar()->setFocusPolicy(Qt::TabFocus);
    PageControl1->setUsesScrollButtons(false); // In a narrow window they would be tab stops that lead into the tabs.
    for (QLabel* label : {lblCitacCap, lblTestCap, Label8, Label9})
        setTextColour(*label, Qt::darkBlue);

    // The spin box keeps its editor as a child. Read-only, it lets the font size change by steps
    // but not by typed digits.
    auto* Edit1 = UpDown1->findChild<QLineEdit*>();
    Edit1->setObjectName("Edit1");
    Edit1->setReadOnly(true);
}

void TfrmLeitura::FormShow()
{
    frmMain->toolbtnLeitura->setVisible(true);
    TrataBotoes();
    move(2, 2);
}

void TfrmLeitura::FormActivate()
{
    frmMain->Teladeleitura1->setVisible(true);
    frmMain->tickWindowEntry(frmMain->Teladeleitura1);
}

void TfrmLeitura::FormKeyDown(int key)
{
    if (PageControl1->tabBar()->hasFocus()) // There the arrows choose the page.
        return;
    // A disabled button ignores the click.
    const bool byChapter = PageControl1->currentWidget() == TabSheet1;
    if (key == Qt::Key_Left)
        (byChapter ? spbAnteriorCap : spbAnteriorVv)->click();
    else if (key == Qt::Key_Right)
        (byChapter ? spbProximoCap : spbProximoVv)->click();
}

void TfrmLeitura::FormClose()
{
    // From here on active() is false, which TrataBotoes, DBMemo1Change and both page handlers test
    // before they read a field.
    DM->tblLeitura.close();
    frmMain->toolbtnLeitura->setVisible(false);
    frmMain->Teladeleitura1->setChecked(false);
    frmMain->Teladeleitura1->setVisible(false);
}

void TfrmLeitura::FormDestroy()
{
    ::frmLeitura = nullptr;
}

void TfrmLeitura::pageTurned()
{
    setActiveControl(widget()); // Away from the tabs, so that the arrows step at once.
    // While SincronizaAbas is cleared, either call returns without touching the table.
    if (PageControl1->currentWidget() == TabSheet1)
        TabSheet1Show();
    else
        TabSheet2Show();
}

void TfrmLeitura::TrataBotoes()
{
    const bool open = DM->tblLeitura.active();
    if (open)
        spbCopiarCap->setEnabled(true); // Never disabled again: it copies the page, not the table.
    spbCopiarVv->setEnabled(open);
    // The && keeps the fields of a closed table from being read. The limits are those of the whole
    // table, so verse steps run on from a chapter's last verse to the next chapter's first.
    spbAnteriorVv->setEnabled(open && DM->tblLeituracod.asInteger() != firstVerse);
    spbProximoVv->setEnabled(open && DM->tblLeituracod.asInteger() != lastVerse);
    // The record can stand for the listed chapter here, because the listing leaves the cursor
    // inside it.
    spbAnteriorCap->setEnabled(open && currentChapter() != firstChapter);
    spbProximoCap->setEnabled(open && currentChapter() != lastChapter);
}

// The chapter page

void TfrmLeitura::ExibirCap(const QString& book, const QString& chapter)
{
    TAdsTable& table = DM->tblLeitura;
    table.open();
    // Emptied first, so that a failure leaves no reference standing over the wrong text.
    memCap->clear();
    lblCitacCap->clear();
    lblTestCap->clear();

    // Keeps the bound memo from following each verse that listChapter walks over. The end of the
    // scope lets it follow again.
    const TDataSet::ControlsDisabled walking(table);
    if (table.locate("livro;cap", {book, chapter})) {
        memCap->setPlainText(listChapter());
        // The record is now the last verse listed. Its reference is cut at the comma, so that "Gn
        // 1,31" becomes "Gn 1" and names the whole chapter.
        lblCitacCap->setText(DM->tblLeituraCitacao.asString().section(',', 0, 0));
        lblTestCap->setText(currentTestament());
    }
    setActiveControl(widget());
}

void TfrmLeitura::goToChapter(Chapter chapter)
{
    // Stored before the listing, and kept even if the chapter is not found, because the step
    // buttons count from these two. A byte reaches 255, enough for the 150 psalms.
    LivroAtual = quint8(chapter.book);
    CapAtual = quint8(chapter.number);
    ExibirCap(QString::number(LivroAtual), QString::number(CapAtual));
    TrataBotoes();
}

void TfrmLeitura::TabSheet1Show()
{
    // After verse steps have crossed into another chapter, turning back to this page lists that
    // chapter, not the one left here.
    if (DM->tblLeitura.active() && SincronizaAbas)
        goToChapter(currentChapter());
}

void TfrmLeitura::spbAnteriorCapClick()
{
    // TrataBotoes disables this button on the first chapter, so no chapter before it is asked for.
    goToChapter(chapterBefore({LivroAtual, CapAtual}));
}

void TfrmLeitura::spbProximoCapClick()
{
    goToChapter(chapterAfter({LivroAtual, CapAtual}));
}

void TfrmLeitura::UpDown1Click()
{
    QFont font = memCap->font();
    font.setPointSize(UpDown1->value());
    memCap->setFont(font);
}

void TfrmLeitura::spbCopiarCapClick()
{
    QString listing = memCap->text();
    listing.chop(2); // The last line's CR LF.
    // With the line break gone, Citacao can see a final period and move it behind the closing
    // quote. The reference follows on a line of its own.
    setClipboardText(Citacao(listing) + "\r\n(" + lblCitacCap->text() + ')');
}

// The verse page

void TfrmLeitura::DBMemo1Change()
{
    // Without an open table there is no record to name, and the labels keep their last text.
    if (!DM->tblLeitura.active())
        return;
    Label8->setText(DM->tblLeituraCitacao.asString());
    Label9->setText(currentTestament());
}

void TfrmLeitura::TabSheet2Show()
{
    // A chapter listing leaves the cursor on the last verse, so the page would open there.
    // Locating by book and chapter alone takes it back to the first.
    if (!DM->tblLeitura.active() || !SincronizaAbas)
        return;
    // Every chapter begins with verse 1.
    DM->tblLeitura.locate("livro;cap", {DM->tblLeituralivro.asString(), DM->tblLeituracap.asString()});
    TrataBotoes();
}

void TfrmLeitura::spbAnteriorVvClick()
{
    // Moving the cursor is enough for the text and labels, which follow through the memo's
    // recordShown. Only the buttons need a call.
    DM->tblLeitura.prior();
    TrataBotoes();
}

void TfrmLeitura::spbProximoVvClick()
{
    DM->tblLeitura.next();
    TrataBotoes();
}

void TfrmLeitura::spbCopiarVvClick()
{
    setClipboardText(quotedVerse(DBMemo1->text(), DM->tblLeituraCitacao.asString()));
}
