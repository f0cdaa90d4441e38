/*
 * Drives the chooser and the reading window with keys and clicks, as a reader would, and compares
 * what they show with the fixture's texts. Before each test init() starts a fresh program;
 * afterwards cleanup() ends it and then asks for messages not yet collected, so a test that
 * expects a message must take it itself. A test must also leave SincronizaAbas set.
 */
#include "desktop.h"
#include "fixture.h"
#include "systemfocus.h"

#include <QRasterWindow>
#include <QScrollBar>

class ReadingTests : public QObject {
    Q_OBJECT

    Installation installation;
    std::optional<RunningProgram> program;
    std::optional<Dialogs> dialogs;

    static QString chapterShown() { return frmLeitura->lblCitacCap->text() + ' ' + frmLeitura->lblTestCap->text(); }
    static QString verseShown() { return frmLeitura->Label8->text() + ' ' + frmLeitura->Label9->text(); }

    // Sums up the chooser in one string: testament, book, chapter and number of chapters, verse
    // and number of verses. "0 Salmos (Sl) 150/150 7/180" is Psalm 150, verse 7, under the first
    // testament button.
    static QString choice()
    {
        const TfrmEscolhaLeitura& chooser = *frmEscolhaLeitura;
        return QString("%1 %2 %3/%4 %5/%6")
            .arg(QString::number(chooser.rdgTestLeitu->itemIndex()), chooser.cbxIndicesLeitu->currentText(),
                 chooser.cbxCapLeitu->currentText(), QString::number(chooser.cbxCapLeitu->count()),
                 chooser.cbxVvLeitu->currentText(), QString::number(chooser.cbxVvLeitu->count()));
    }

private slots:
    void init()
    {
        // Ready before the program starts and read after it has ended, so messages from both
        // moments are noticed.
        dialogs.emplace();
        program.emplace(installation.folder());
    }

    void cleanup()
    {
        program.reset();
        QCOMPARE(dialogs->takeMessages(), QStringList());
        QVERIFY(SincronizaAbas);
    }

    void chooserFillsItsListsFromLeftToRight()
    {
        openChooserByKey();
        const TfrmEscolhaLeitura* chooser = frmEscolhaLeitura;
        // Nothing is chosen: -1 is the index of a group without a checked button, and the empty
        // book leaves two spaces.
        QCOMPARE(choice(), "-1  /0 /0");
        QVERIFY(!chooser->spbLerCap->isEnabled() && !chooser->spbLerVv->isEnabled());
        QCOMPARE(tickedEntries(), {frmMain->TeladeEscolhaleitura1});

        press(Qt::Key_Space);
        // The verse list offers 180 entries for every chapter tried here, so a verse can be chosen
        // that does not exist.
        QCOMPARE(choice(), "0 Gênesis (Gn) 1/50 1/180");
        QVERIFY(chooser->spbLerCap->isEnabled() && chooser->spbLerVv->isEnabled());
        choose(23, 150, 7);
        QCOMPARE(choice(), "0 Salmos (Sl) 150/150 7/180");
        choose(47, 1);
        QCOMPARE(choice(), "1 Evangelho segundo São Mateus (Mt) 1/28 1/180");

        openChooserByKey();
        QCOMPARE(frmEscolhaLeitura, chooser);
        QCOMPARE(tickedEntries(), {frmMain->TeladeEscolhaleitura1});
    }

    void arrowsSelectInAFreshChooser()
    {
        openChooserByKey();
        press(Qt::Key_Down);
        QCOMPARE(choice(), "1 Evangelho segundo São Mateus (Mt) 1/28 1/180");
        press(Qt::Key_Left);
        QCOMPARE(choice(), "0 Gênesis (Gn) 1/50 1/180");
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), frmEscolhaLeitura->cbxIndicesLeitu);
    }

    void chooserTakesOverThePassageAndClosesWhenLeft()
    {
        readByChapter(47, 5);
        QVERIFY(!frmEscolhaLeitura);
        openChooserByKey();
        QCOMPARE(choice(), "1 Evangelho segundo São Mateus (Mt) 5/28 1/180");
        frmMain->activateWindow();
        QTRY_VERIFY(!frmEscolhaLeitura);
        QCOMPARE(tickedEntries(), {frmMain->Teladeleitura1});

        // Read by verse, the passage hands over its verse too; read by chapter, as above, the list
        // stands at 1.
        readByVerse(1, 2, 3);
        openChooserByKey();
        QCOMPARE(choice(), "0 Gênesis (Gn) 2/50 3/180");
        press(Qt::Key_I, Qt::ControlModifier);
        QVERIFY(!frmEscolhaLeitura);
        QCOMPARE(tickedEntries(), {frmMain->Teladepesquisa1});
    }

    void chooserOutlastsAnotherApplication()
    {
        QRasterWindow other; // No widget, so as foreign to the forms as another application's window.
        other.setGeometry(900, 600, 100, 100);
        openChooserByKey();
        choose(23, 150, 7);
        other.show();
        QTRY_VERIFY(!QApplication::activeWindow() && systemFocus() == other.winId());
        setSystemFocus(frmMain->winId()); // Where some window managers come back to.
        // Waits for either outcome, so that the next line tells a closed chooser from a slow one.
        QTRY_VERIFY(!frmEscolhaLeitura || isInFront(frmEscolhaLeitura));
        QVERIFY(frmEscolhaLeitura);
        QCOMPARE(choice(), "0 Salmos (Sl) 150/150 7/180");

        setSystemFocus(other.winId());
        QTRY_VERIFY(!QApplication::activeWindow());
        click(frmMain->MdiArea->viewport());
        QVERIFY(!frmEscolhaLeitura);
    }

    void aMissingVerseChangesNothing()
    {
        const auto askForMissingVerse = [this] {
            openChooserByKey();
            choose(2, 4, 180);
            click(frmEscolhaLeitura->spbLerVv);
            QCOMPARE(dialogs->takeMessages(), titled("Não existe este versículo no capítulo desejado!"));
            waitUntilActive(frmEscolhaLeitura);
            QCOMPARE(choice(), "0 Êxodo (Ex) 4/40 180/180");
        };
        // Once with no reading window, where none may open, and once over an open passage, which
        // must stay.
        askForMissingVerse();
        QVERIFY(!frmLeitura && !DM->tblLeitura.active());
        readByVerse(1, 1, 2);
        askForMissingVerse();
        QCOMPARE(verseShown(), "Gn 1,2 AT");
        QCOMPARE(frmLeitura->DBMemo1->text(), plainVerse(1, 1, 2));
    }

    void arrowKeysTurnChapters()
    {
        // The first two steps cross between the testaments and the third goes back into the book
        // before. The last two start at the ends of the Bible, where the key changes nothing.
        const struct {
            Chapter from;
            Qt::Key key;
            const char* reached;
        } steps[]{{{47, 1}, Qt::Key_Left, "Ml 3 AT"}, {{46, 3}, Qt::Key_Right, "Mt 1 NT"},
                  {{38, 1}, Qt::Key_Left, "Am 9 AT"}, {{23, 149}, Qt::Key_Right, "Sl 150 AT"},
                  {{1, 1}, Qt::Key_Left, "Gn 1 AT"},  {{73, 22}, Qt::Key_Right, "Ap 22 NT"}};
        for (const auto& [from, key, reached] : steps) {
            readByChapter(from.book, from.number);
            press(key);
            QCOMPARE(chapterShown(), reached);
        }
        QCOMPARE(frmLeitura->memCap->text(), "1. Texto de 73/22/1.\r\n2. Texto de 73/22/2.\r\n3. CORAÇÃO, amém.\r\n");
        // The last verse has the last number the table can hold: 27,824 for the Old Testament and
        // 7,949 for the New make 35,773.
        QCOMPARE(DM->tblLeituracod.asInteger(), 35773);
        QVERIFY(!frmLeitura->spbProximoCap->isEnabled());

        readByChapter(23, 119);
        click(frmLeitura->memCap->viewport());
        press(Qt::Key_PageDown);
        QVERIFY(frmLeitura->memCap->verticalScrollBar()->value() > 0);
        // Shift does not keep the arrow from turning: it leads from 119 to 120, and the button
        // goes back to 119. Had the key done nothing, the button would show 118. The text must
        // then start at the top again.
        press(Qt::Key_Right, Qt::ShiftModifier);
        click(frmLeitura->spbAnteriorCap);
        QCOMPARE(chapterShown(), "Sl 119 AT");
        QCOMPARE(frmLeitura->memCap->verticalScrollBar()->value(), 0);
    }

    void arrowKeysStepVerses()
    {
        // The fixture's chapters have three verses, so verse 3 is followed by the next chapter's
        // first, and verse 1 is preceded by the previous chapter's third.
        const struct {
            int book, chapter, verse;
            Qt::Key key;
            const char* reached;
        } steps[]{{46, 3, 3, Qt::Key_Right, "Mt 1,1 NT"}, {47, 1, 1, Qt::Key_Left, "Ml 3,3 AT"},
                  {2, 3, 1, Qt::Key_Right, "Ex 3,2 AT"},  {28, 1, 3, Qt::Key_Left, "Eclo 1,2 AT"},
                  {1, 1, 1, Qt::Key_Left, "Gn 1,1 AT"},   {73, 22, 2, Qt::Key_Right, "Ap 22,3 NT"}};
        for (const auto& [book, chapter, verse, key, reached] : steps) {
            readByVerse(book, chapter, verse);
            press(key);
            QCOMPARE(verseShown(), reached);
            QCOMPARE(frmLeitura->DBMemo1->text(), fixtureVerse(frmLeitura->Label8->text()));
        }
        QVERIFY(frmLeitura->spbAnteriorVv->isEnabled() && !frmLeitura->spbProximoVv->isEnabled());
    }

    void pagesFollowEachOther()
    {
        readByChapter(50, 3);
        turnTo(frmLeitura->TabSheet2);
        // The verse page opens at the chapter's first verse. Going back from there leads into
        // chapter 2, and the chapter page must follow.
        QCOMPARE(verseShown(), "Jo 3,1 NT");
        press(Qt::Key_Left);
        QCOMPARE(verseShown(), "Jo 2,3 NT");
        turnTo(frmLeitura->TabSheet1);
        QCOMPARE(chapterShown(), "Jo 2 NT");
        press(Qt::Key_Left);
        QCOMPARE(chapterShown(), "Jo 1 NT");

        press(Qt::Key_Tab);
        QVERIFY(frmLeitura->PageControl1->tabBar()->hasFocus());
        // The first Right switches from the chapter tab to the verse tab, which shows verse 1; the
        // second already steps to verse 2.
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QCOMPARE(verseShown(), "Jo 1,2 NT");
    }

    void arrowsMeantForSomethingElseTurnNothing()
    {
        readByChapter(50, 3);
        press(Qt::Key_J, Qt::AltModifier);
        // The open menu takes this arrow; later the minimised window must ignore one as well.
        press(Qt::Key_Right);
        QVERIFY(frmMain->Ajuda1->isVisible());
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
        frmLeitura->showMinimized();
        press(Qt::Key_Right);
        QCOMPARE(chapterShown(), "Jo 3 NT");

        press(Qt::Key_L, Qt::ControlModifier);
        press(Qt::Key_Right);
        QCOMPARE(chapterShown(), "Jo 4 NT");
    }

    void copiesExactTexts()
    {
        readByChapter(1, 2);
        click(frmLeitura->spbCopiarCap);
        // The tags, the entity and the no-break space must arrive as the characters they are,
        // neither rendered nor converted.
        QCOMPARE(clipboardText(), "\"1. As luzes vêm da LUZ, e a luz de Deus.\r\n2. Dá-lhe o pão e um copo d'água?\r\n"
                                  "3. Um <b>Coração</b> &amp; uma\u00A0alma “só”\".\r\n(Gn 2)");
        readByVerse(28, 1, 2);
        click(frmLeitura->spbCopiarVv);
        QCOMPARE(clipboardText(), "\"[]\" (Eclo 1,2)");
    }

    void aNewWindowStartsAfresh()
    {
        readByChapter(1, 1);
        QVERIFY(frmMain->toolbtnLeitura->isVisible() && frmMain->Teladeleitura1->isVisible());
        click(control(*frmLeitura, "Edit1"));
        type("12");
        press(Qt::Key_Down);
        QCOMPARE(frmLeitura->memCap->font().pointSize(), 10);
        // More presses than there are sizes left, so the last ones must stop at 14.
        for (int times = 0; times < 6; ++times)
            press(Qt::Key_Up);
        QCOMPARE(frmLeitura->memCap->font().pointSize(), 14);

        frmLeitura->close();
        QVERIFY(!frmLeitura && !DM->tblLeitura.active() && tickedEntries().isEmpty());
        QVERIFY(!frmMain->toolbtnLeitura->isVisible() && !frmMain->Teladeleitura1->isVisible());
        readByChapter(1, 1);
        QCOMPARE(frmLeitura->memCap->font().pointSize(), 10);
        QCOMPARE(frmLeitura->geometry(), QRect(2, 2, 788, 454));
    }

    void theWheelScrollsButNeverZooms()
    {
        readByChapter(23, 119);
        QWidget* text = frmLeitura->memCap->viewport();
        // One notch towards the reader, with Ctrl held, which a Qt text field may take as a
        // command to zoom.
        QWheelEvent turn({20, 20}, text->mapToGlobal(QPointF(20, 20)), {}, {0, -120}, {}, Qt::ControlModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(text, &turn);
        QCOMPARE(frmLeitura->memCap->font().pointSize(), 10);
        QVERIFY(frmLeitura->memCap->verticalScrollBar()->value() > 0);
    }

    void aFailedCommandLeavesThePagesInStep()
    {
        // Makes opening the table fail. Each of the two commands must report it once and still
        // leave SincronizaAbas set.
        DM->tblLeitura.TableName = "missing.adt";
        for (const bool byChapter : {false, true}) {
            openChooserByKey();
            choose(1, 1);
            click(byChapter ? frmEscolhaLeitura->spbLerCap : frmEscolhaLeitura->spbLerVv);
            QCOMPARE(dialogs->takeMessages().size(), 1);
            QVERIFY(SincronizaAbas);
        }
        QVERIFY(!frmLeitura->spbProximoCap->isEnabled());
    }
};

WINDOW_TEST_MAIN(ReadingTests)
#include "reading.moc"
