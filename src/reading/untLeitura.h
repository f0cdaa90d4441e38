#pragma once

#include "catalogue.h"
#include "childform.h"
#include "ui_untLeitura.h"

#include <QPointer>

/// The reading window: a page that lists a chapter and a page that shows one verse. Both follow the verse table's
/// current record, which rests on the last verse of a chapter once that has been listed.
class TfrmLeitura final : public TChildForm, public Ui::frmLeitura {
public:
    TfrmLeitura();

    /// Fills the chapter page, whichever page is showing. Book and chapter are decimal texts, as the table has them.
    void ExibirCap(const QString& book, const QString& chapter);
    /// Enables the step and copy buttons of both pages by the current record.
    void TrataBotoes();
    /// Labels the verse page with the current record.
    void DBMemo1Change();

private:
    void FormShow() override;
    void FormActivate() override;
    void FormKeyDown(int key) override;
    void FormClose() override;
    void FormDestroy() override;

    void TabSheet1Show();
    void spbAnteriorCapClick();
    void spbProximoCapClick();
    void UpDown1Click();
    void spbCopiarCapClick();

    void TabSheet2Show();
    void spbAnteriorVvClick();
    void spbProximoVvClick();
    void spbCopiarVvClick();

    void styleControls();
    void pageTurned();
    void goToChapter(Chapter chapter);

    friend void readChapter(Chapter chapter);
};

/// The one reading window, or null.
inline QPointer<TfrmLeitura> frmLeitura;

/// The chapter on the chapter page.
inline quint8 LivroAtual = 0;
inline quint8 CapAtual = 0;

/// While set, turning to a page brings it in line with the other. Cleared only while the window is being positioned.
inline bool SincronizaAbas = true;

/// Shows a chapter, in a new reading window if there is none.
void readChapter(Chapter chapter);
/// Shows the verse that the table locates by `fields`, in a new reading window if there is none.
/// When there is no such verse it returns false and leaves any reading window as it is.
bool readVerse(const QString& fields, const QVariantList& values);

void raiseReadingWindow();
