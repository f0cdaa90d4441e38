/*
 * Works the search window by keyboard and mouse and checks the result list, the verse on show, the
 * clipboard and the way to the reading window and back. Most checks go through shown(), which
 * packs the visible state into one string, while others read the shared query in DM or the globals
 * OperTestam and PalavraPesq. Each test runs in a program of its own. A test that provokes
 * messages has to take them itself, because cleanup() accepts none.
 */
#include "desktop.h"
#include "fixture.h"

#include <QHeaderView>

class SearchTests : public QObject {
    Q_OBJECT

    Installation installation;
    std::optional<RunningProgram> program;
    std::optional<Dialogs> dialogs;

    /// The count, the full reference, and the verse with its blue part in brackets.
    static QString shown()
    {
        QString verse = frmPesquisa->dbrtPesquisa->text();
        for (const QTextEdit::ExtraSelection& part : frmPesquisa->dbrtPesquisa->extraSelections()) {
            // The closing bracket goes in first. The opening one would otherwise shift the text
            // and put the end position off by one.
            if (part.format.foreground() == Qt::blue)
                verse.insert(part.cursor.selectionEnd(), ']').insert(part.cursor.selectionStart(), '[');
        }
        return frmPesquisa->lblQuantOcorr->text() + '|' + frmPesquisa->lblCitacExtenso->text() + '|' + verse;
    }

    // Counts the tool buttons whose names begin with "spb": five are enabled when there is a
    // result and none without one.
    static qsizetype enabledButtons()
    {
        return std::ranges::count_if(frmPesquisa->findChildren<QToolButton*>(QRegularExpression("^spb")),
                                     &QWidget::isEnabled);
    }

private slots:
    void init()
    {
        dialogs.emplace();
        program.emplace(installation.folder());
    }

    void cleanup()
    {
        // Messages shown while the program closes count as well. The last check makes sure that no
        // wait cursor is left behind, even after a failed search.
        program.reset();
        QCOMPARE(dialogs->takeMessages(), QStringList());
        QVERIFY(!QApplication::overrideCursor());
    }

    void findsAndWalksByKeyboardAlone()
    {
        press(Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(enabledButtons(), 0);
        type("coração");
        press(Qt::Key_Return);
        QCOMPARE(shown(), "2|Evangelho segundo São João 3,2|De todo o [coração].");
        QCOMPARE(enabledButtons(), 5);
        // No click or Tab comes before this key, so the search itself must have moved the focus to
        // the list.
        press(Qt::Key_Down);
        QCOMPARE(shown(), "2|Apocalipse 22,3|[CORAÇÃO], amém.");
        QCOMPARE(frmPesquisa->DBGrid1->currentIndex().data(), "Ap 22,3");

        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), frmPesquisa->dbrtPesquisa);
        // Runs the search again, which brings the cursor back from the second row to the first.
        press(Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(DM->qryPesquisa.position(), 0);
    }

    void theTestamentsAreOneTabStop()
    {
        press(Qt::Key_I, Qt::ControlModifier);
        for (int stop = 0; stop < 3; ++stop)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(*frmPesquisa, "rdgTestamItem1"));
        // Within the group the arrow keys choose, and the choice reaches OperTestam at once. Tab
        // then leaves the group as a whole, and going back lands on the chosen button, not on the
        // one left before.
        press(Qt::Key_Up);
        QCOMPARE(OperTestam, "<=");
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), frmPesquisa->DBGrid1);
        press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), control(*frmPesquisa, "rdgTestamItem0"));
    }

    void theIndicatorSelectsARowAndLettersDoNot()
    {
        search("texto", Testament::New);
        const QHeaderView* indicator = frmPesquisa->DBGrid1->verticalHeader();
        // A row's top edge, its middle and its bottom edge.
        for (const auto& [row, y] : {std::pair{3, 0}, {1, 10}, {2, 19}}) {
            const QPoint point(5, indicator->sectionViewportPosition(row) + y);
            QTest::mouseClick(indicator->viewport(), Qt::LeftButton, {}, point);
            QCOMPARE(DM->qryPesquisa.position(), row);
        }
        // Had the letters started a search in the list, "ap" could have led away to Ap. The cursor
        // must stay on index 2, the last row clicked.
        type("ap");
        QCOMPARE(shown(), "777|Evangelho segundo São Mateus 1,3|[Texto] de 47/1/3.");
        QVERIFY(frmPesquisa->DBGrid1->selectionModel()->isRowSelected(2));
    }

    void highlightsTheFirstLiteralOccurrence()
    {
        // The whole word decides which verses are found, but the blue part is simply the first
        // place where the letters occur, here inside "luzes".
        search("luz", Testament::Old, true);
        QCOMPARE(shown(), "2|Gênesis 2,1|As [luz]es vêm da LUZ, e a luz de Deus.");
        press(Qt::Key_Down);
        QCOMPARE(shown(), "2|Jó  3,1|[Luz]! Œuvre, ÿ, š.");
        // The underscore stands for one character in LIKE, so "pão e" is found. The verse does not
        // contain "p_o e" literally, and nothing turns blue.
        search("p_o e", Testament::Old);
        QCOMPARE(shown(), "1|Gênesis 2,2|Dá-lhe o pão e um copo d'água?");
        // Markup and entities in a verse are plain text, both for finding and for highlighting.
        search("</b> &", Testament::Old);
        QCOMPARE(shown(), "1|Gênesis 2,3|Um <b>Coração[</b> &]amp; uma\u00A0alma “só”.");
    }

    void tellsVersesOfTheSameTextApart()
    {
        search("falou", Testament::Old);
        search("moisés", Testament::Old);
        // Two neighbouring verses have the same text, so only the reference can show that the list
        // and the reading window moved on.
        QCOMPARE(shown(), "2|Êxodo 3,1|E falou o SENHOR a [Moisés], dizendo:");
        click(frmPesquisa->spbLerVv);
        press(Qt::Key_I, Qt::ControlModifier);
        press(Qt::Key_Down);
        QCOMPARE(shown(), "2|Êxodo 3,2|E falou o SENHOR a [Moisés], dizendo:");
        click(frmPesquisa->spbLerVv);
        QCOMPARE(frmLeitura->Label8->text(), "Ex 3,2");
    }

    void shortEmptyAndFailedSearches()
    {
        search("mundo", Testament::New);
        const QString before = shown();
        // A refused search must change nothing: the old result, its word and its count stay, and
        // the focus returns to the input.
        search("a", Testament::Old);
        QCOMPARE(dialogs->takeMessages(), titled("Sua pesquisa deve conter no mínimo 2 caracteres."));
        waitUntilActive(frmMain);
        QCOMPARE(QApplication::focusWidget(), frmPesquisa->edtPesquisa);
        QCOMPARE(shown(), before);
        QCOMPARE(PalavraPesq, "mundo");

        search("nada disso", Testament::New);
        // A search without a match shows a count of 0. After a failed one, as below, even the
        // count is empty.
        QCOMPARE(shown(), "0||");
        QCOMPARE(enabledButtons(), 0);

        search("mundo", Testament::New);
        OperTestam = "!!"; // Makes the engine refuse the next query.
        press(Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(shown(), "||");
        QCOMPARE(dialogs->takeMessages().size(), 1);
        QCOMPARE(enabledButtons(), 0);
        QCOMPARE(frmPesquisa->DBGrid1->model()->rowCount(), 0);
    }

    void opensResultsInTheReadingWindow()
    {
        search("coração", Testament::New);
        click(frmPesquisa->spbLerCap);
        // Kept to show that reading by verse reuses the window opened for the chapter.
        const TfrmLeitura* window = frmLeitura;
        QCOMPARE(tickedEntries(), {frmMain->Teladeleitura1});
        press(Qt::Key_Right);
        QCOMPARE(window->lblCitacCap->text(), "Jo 4");

        press(Qt::Key_I, Qt::ControlModifier);
        press(Qt::Key_Down);
        click(frmPesquisa->spbLerVv);
        QCOMPARE(frmLeitura, window);
        QVERIFY(window->TabSheet2->isVisible());
        press(Qt::Key_Left);
        QCOMPARE(window->Label8->text(), "Ap 22,2");

        frmPesquisa->close();
        // Closing the search window closes its own query but must leave the table that the reading
        // window still uses.
        QVERIFY(!DM->qryPesquisa.active() && DM->tblLeitura.active());
        press(Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(shown(), "||");
        press(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(tickedEntries(), {frmMain->Teladeleitura1});
    }

    void keepsItsFocusWhenMaximised()
    {
        search("texto", Testament::New);
        frmPesquisa->showMaximized();
        // Back by shortcut, by changing to the next window and by closing the reading window. All
        // three must return the focus to the list.
        const std::function<void()> waysBack[]{[] { press(Qt::Key_I, Qt::ControlModifier); },
                                               [] { frmMain->MdiArea->activateNextSubWindow(); },
                                               [] { frmLeitura->close(); }};
        int position = 0;
        for (const auto& goBack : waysBack) {
            click(frmPesquisa->spbLerVv);
            press(Qt::Key_Right);
            // The reading window moves on by itself. The search keeps its row, so each Down below
            // advances the position by exactly one.
            QCOMPARE(DM->tblLeituracod.asInteger(), DM->qryPesquisacod.asInteger() + 1);
            goBack();
            QCOMPARE(QApplication::focusWidget(), frmPesquisa->DBGrid1);
            press(Qt::Key_Down);
            QCOMPARE(DM->qryPesquisa.position(), ++position);
        }
    }

    void copiesAVerseAndTheList()
    {
        search("Moisés", Testament::Old);
        press(Qt::Key_Down);
        click(frmPesquisa->spbCopiar);
        QCOMPARE(clipboardText(), "\"E falou o SENHOR a Moisés, dizendo:\" (Ex 3,2)");

        // The copied list must name the testament that was searched, not the one chosen since.
        click(control(*frmPesquisa, "rdgTestamItem1"));
        click(frmPesquisa->spbCopiarPesquisa);
        QCOMPARE(clipboardText(),
                 "Veridan (resultados)\r\n \r\n"
                 "Palavra pesquisada: Moisés;  Número de ocorrências:  2;  Testamento: ANTIGO TESTAMENTO.\r\n \r\n"
                 "Ex 3,1 - E falou o SENHOR a Moisés, dizendo:\r\nEx 3,2 - E falou o SENHOR a Moisés, dizendo:\r\n");

        search("texto", Testament::New);
        press(Qt::Key_Down);
        click(frmPesquisa->spbCopiarPesquisa);
        const QStringList lines = clipboardText().split("\r\n");
        QVERIFY(lines[2].endsWith("  777;  Testamento: NOVO TESTAMENTO."));
        // Four heading lines, 501 verses and the empty piece after the last line break. The list
        // is cut at 501 verses, although the heading gives all 777.
        QCOMPARE(lines.size(), 4 + 501 + 1);
        QCOMPARE(lines[4], "Mt 1,1 - " + plainVerse(47, 1, 1));
        // Copying the list must leave the cursor on the row chosen before.
        QCOMPARE(DM->qryPesquisaCitacao.asString(), "Mt 1,2");
        press(Qt::Key_Down);
        QCOMPARE(shown(), "777|Evangelho segundo São Mateus 1,3|[Texto] de 47/1/3.");
    }
};

WINDOW_TEST_MAIN(SearchTests)
#include "search.moc"
