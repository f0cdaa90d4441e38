/*
 * Lets the user pick a testament, book, chapter and verse, and opens the reading there. Each
 * choice refills the lists below it, as every handler ends by calling the next one down. List
 * positions count from 0, chapters and verses from 1, and books from the testament's first number.
 * The global pointer to the dialog is null while none is open, and the dialog closes itself when
 * another form takes over.
 */
#include "untEscolhaLeitura.h"

#include "untDM.h"
#include "untLeitura.h"
#include "untMain.h"

namespace {

/// Offered for every chapter; whether the verse exists is found out when it is asked for.
constexpr int versesOffered = 180;

// Number n stands at index n - 1: a count of 3 gives "1", "2", "3" at 0, 1, 2.
void fillWithNumbers(QComboBox& list, int count)
{
    QStringList numbers;
    for (int number = 1; number <= count; ++number)
        numbers.append(QString::number(number));
    list.clear();
    list.addItems(numbers);
    list.setCurrentIndex(0);
}

} // namespace

void openChooser()
{
    // FormDestroy() clears the pointer, so a chooser that has been closed is built anew.
    if (!frmEscolhaLeitura)
        frmEscolhaLeitura = new TfrmEscolhaLeitura;
    frmEscolhaLeitura->Show();
}

TfrmEscolhaLeitura::TfrmEscolhaLeitura() : TForm(frmMain, dialogBorder)
{
    setupUi(this);
    setFixedSize(size());
    frmMain->shareShortcutsWith(*this);

    on(rdgTestLeitu, &TRadioGroup::itemSelected, this, &TfrmEscolhaLeitura::rdgTestLeituClick);
    // QComboBox::activated comes only from the user's own choice, not from filling a list or
    // setting its index. That is why the handlers call each other directly.
    on(cbxIndicesLeitu, &QComboBox::activated, this, &TfrmEscolhaLeitura::cbxIndicesLeituChange);
    on(cbxCapLeitu, &QComboBox::activated, this, &TfrmEscolhaLeitura::cbxCapLeituChange);
    on(cbxVvLeitu, &QComboBox::activated, this, &TfrmEscolhaLeitura::cbxVvLeituChange);
    on(spbLerCap, &QToolButton::clicked, this, &TfrmEscolhaLeitura::spbLerCapClick);
    on(spbLerVv, &QToolButton::clicked, this, &TfrmEscolhaLeitura::spbLerVvClick);
}

void TfrmEscolhaLeitura::FormShow()
{
    placeOverMainWindow(); // Or it would appear elsewhere and jump when it is activated.
}

void TfrmEscolhaLeitura::FormActivate()
{
    placeOverMainWindow();
    frmMain->tickWindowEntry(frmMain->TeladeEscolhaleitura1);
    if (frmLeitura) {
        LimpaCbx();
        spbLerVv->setEnabled(true);
        if (DM->tblLeitura.active())
            preselectCurrentPassage();
    }
    rdgTestLeitu->focusSelection();
}

void TfrmEscolhaLeitura::FormDeactivate()
{
    // Runs FormClose() and FormDestroy() through requestClose(); the object itself is deleted
    // later.
    close();
}

void TfrmEscolhaLeitura::FormClose()
{
    frmMain->TeladeEscolhaleitura1->setChecked(false);
}

void TfrmEscolhaLeitura::FormDestroy()
{
    ::frmEscolhaLeitura = nullptr;
}

void TfrmEscolhaLeitura::rdgTestLeituClick()
{
    const QComboBox& books = frmMain->bookList(chosenTestament());
    cbxIndicesLeitu->clear();
    // The order is kept, since chosenChapter() derives the book's number from its position.
    for (int index = 0; index < books.count(); ++index)
        cbxIndicesLeitu->addItem(books.itemText(index));
    cbxIndicesLeitu->setCurrentIndex(0);
    cbxIndicesLeituChange();
}

void TfrmEscolhaLeitura::cbxIndicesLeituChange()
{
    fillWithNumbers(*cbxCapLeitu, Livros[chosenChapter().book].QtdCaps);
    cbxCapLeituChange();
}

void TfrmEscolhaLeitura::cbxCapLeituChange()
{
    fillWithNumbers(*cbxVvLeitu, versesOffered);
    cbxVvLeituChange();
    spbLerCap->setEnabled(true);
}

void TfrmEscolhaLeitura::cbxVvLeituChange()
{
    spbLerVv->setEnabled(true);
}

void TfrmEscolhaLeitura::LimpaCbx()
{
    rdgTestLeitu->setItemIndex(-1);
    for (QComboBox* list : {cbxIndicesLeitu, cbxCapLeitu, cbxVvLeitu})
        list->clear();
}

// Showing the reading window deactivates and so closes the chooser, which outlives its command all the same.

void TfrmEscolhaLeitura::spbLerCapClick()
{
    readChapter(chosenChapter());
    // If the chooser has closed already, requestClose() returns at once and no closing handler
    // runs twice.
    close();
}

void TfrmEscolhaLeitura::spbLerVvClick()
{
    const Chapter chapter = chosenChapter();
    if (readVerse("livro;cap;vv", {chapter.book, chapter.number, cbxVvLeitu->currentIndex() + 1})) {
        close();
        return;
    }
    showMessage("Não existe este versículo no capítulo desejado!");
    // An open reading window may still need the table, so it is closed only when there is none.
    if (!frmLeitura)
        DM->tblLeitura.close();
}

void TfrmEscolhaLeitura::placeOverMainWindow()
{
    move(frmMain->pos() + QPoint(8, 93));
}

void TfrmEscolhaLeitura::preselectCurrentPassage()
{
    // The order matters: each handler refills the lists below and sets them to their first entry,
    // so an index set before its list is filled would be lost.
    const Testament testament = testamentOfVerse(DM->tblLeituracod.asInteger());
    rdgTestLeitu->setItemIndex(testament == Testament::Old ? 0 : 1);
    rdgTestLeituClick();
    // If the testament's first book were 40, book 43 would be at index 3.
    cbxIndicesLeitu->setCurrentIndex(DM->tblLeituralivro.asInteger() - firstBookOf(testament));
    cbxIndicesLeituChange();
    cbxCapLeitu->setCurrentIndex(DM->tblLeituracap.asInteger() - 1);
    cbxCapLeituChange();
    // Otherwise the list stays at verse 1, where cbxCapLeituChange() has put it.
    if (frmLeitura->PageControl1->currentWidget() == frmLeitura->TabSheet2)
        cbxVvLeitu->setCurrentIndex(DM->tblLeituravv.asInteger() - 1);
}

Testament TfrmEscolhaLeitura::chosenTestament() const
{
    // No selection, -1, counts as the New Testament.
    return rdgTestLeitu->itemIndex() == 0 ? Testament::Old : Testament::New;
}

Chapter TfrmEscolhaLeitura::chosenChapter() const
{
    // The lists must be filled: an empty one has index -1 and would give chapter 0. The fifth
    // entry has index 4 and gives chapter 5.
    return {firstBookOf(chosenTestament()) + cbxIndicesLeitu->currentIndex(), cbxCapLeitu->currentIndex() + 1};
}
