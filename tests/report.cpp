/*
 * Drives the report preview from a search to its finished pages, checks texts and rules by their
 * place in millimetres, then saves, loads and prints them. Steps that serve a window are queued in
 * `dialogs` before the click that opens it, in the order in which the windows come up. preview()
 * wraps this for the preview window, and pageIn() and column() read what it shows. Each test gets
 * a new program and new dialogs, but `documents` is shared by the whole class, so file names must
 * not clash between tests.
 */
#include "desktop.h"
#include "fixture.h"
#include "pageview.h"
#include "printing.h"
#include "reportfile.h"
#include "untRelatorio.h"

#include <QRadioButton>
#include <QWindow>

using report::Page;

namespace {

const Page& pageIn(const QWidget& preview)
{
    return control<report::PageView>(preview, "Folha")->page();
}

/// The texts that begin at `left` millimetres from the band's edge, from the top down.
QStringList column(const Page& page, qreal left)
{
    QStringList texts;
    for (const Page::Text& text : page.texts) {
        // Positions on the page include the 10 mm margin, so column 3.2 holds the texts at x =
        // 13.2. The comparison is fuzzy because such sums need not be exact in floating point.
        if (qFuzzyCompare(text.origin.x(), 10 + left))
            texts.append(text.text);
    }
    return texts;
}

// The preview is usable before its last page exists, and the print button is enabled only once
// that page is there.
void waitForAllPages(const QWidget& preview)
{
    waitUntil("the last page", [&] { return control(preview, "btnImprimir")->isEnabled(); });
}

// For buttons that open another dialog. Its step must be queued already, and the wait makes sure
// that the next key or click reaches the preview again.
void clickAndReturn(QWidget& preview, const char* button)
{
    click(control(preview, button));
    waitUntilActive(&preview);
}

} // namespace

class ReportTests : public QObject {
    Q_OBJECT

    Installation installation;
    QTemporaryDir documents;
    std::optional<RunningProgram> program;
    std::optional<Dialogs> dialogs;

    /// Runs `use` in the preview of the current search, and closes that.
    void preview(const std::function<void(QWidget&)>& use)
    {
        // The step holds `use` by reference, so it has to run before this method returns.
        dialogs->then([&](QWidget& window) {
            use(window);
            click(control(window, "btnFechar"));
        });
        click(frmPesquisa->spbRelatorio);
        waitUntilActive(frmMain);
    }

    void thenName(const QString& path)
    {
        // The path is captured by value because the step runs after thenName() has returned.
        // "fileNameEdit" is the name of the input line in Qt's own file dialog, so a native dialog
        // would not do here.
        dialogs->then([path](QWidget& fileDialog) {
            control<QLineEdit>(fileDialog, "fileNameEdit")->setText(path);
            press(Qt::Key_Return);
        });
    }

    // Copies each page into the list, which therefore outlives the preview. A disabled btnProxima
    // marks the end, which holds only after waiting for all pages. The first page is added before
    // the loop, so the list is never empty.
    QList<Page> allPages()
    {
        QList<Page> pages;
        preview([&](QWidget& window) {
            waitForAllPages(window);
            pages.append(pageIn(window));
            while (control(window, "btnProxima")->isEnabled()) {
                click(control(window, "btnProxima"));
                pages.append(pageIn(window));
            }
        });
        return pages;
    }

private slots:
    void init()
    {
        dialogs.emplace();
        program.emplace(installation.folder());
    }

    void cleanup()
    {
        // The program ends first, so that messages shown while it closes are counted too. A step
        // left in the queue means that an expected window never came up.
        program.reset();
        QVERIFY(dialogs->allStepsTaken() && !frmRelatorio);
        QCOMPARE(dialogs->takeMessages(), QStringList());
    }

    void headsTheReportWithTheSearch()
    {
        search("<b>cor", Testament::Old);
        // Changes the choice after the search. The report must still say ANTIGO TESTAMENTO, the
        // testament that was searched.
        click(control(*frmPesquisa, "rdgTestamItem1"));
        const Page page = allPages().first();
        const QStringList left = column(page, 3.2);
        QVERIFY(left.first().startsWith("VERIDAN - VIZOZI RUVIZODI -    "));
        QCOMPARE(left.mid(1), (QStringList{"Palavra pesquisada:", "Número de ocorrências:", "Citação:", "Gn 2,3"}));
        // From left to right: the word, the testament, the number of occurrences and the page
        // number.
        QCOMPARE(column(page, 37.0) + column(page, 141.8) + column(page, 42.3) + column(page, 177.8),
                 (QStringList{"<b>cor", "ANTIGO TESTAMENTO", "1", "1"}));
        QCOMPARE(column(page, 27.5), (QStringList{"Texto do versículo:", fixtureVerse("Gn 2,3")}));

        // The last rule is the upright one between citation and verse, so the dash-dotted one, 190
        // mm wide, is the last but one.
        const Page::Rule& aboveResult = page.rules.at(page.rules.size() - 2);
        QVERIFY(aboveResult.dashDot);
        QCOMPARE(aboveResult.line, QLineF(10, 46.8, 200, 46.8));
        QCOMPARE(page.rules.last().line, QLineF(31.8, 47.9, 31.8, 54.5));
    }

    void losesNothingAtPageBreaksAndRestoresTheWindow()
    {
        search("%%", Testament::Old); // Every verse, the one that is taller than a page among them.
        press(Qt::Key_Down);
        QString printed;
        int number = 0;
        for (const Page& page : allPages()) {
            QCOMPARE(column(page, 177.8), {QString::number(++number)});
            // The searched word is printed on the first page alone.
            QCOMPARE(column(page, 37.0).isEmpty(), number > 1);
            QVERIFY(page.texts.last().origin.y() < 287);
            // The first text of this column is its caption, repeated on each page. The rest is
            // joined without a separator, so a verse split between two pages becomes whole again.
            printed += column(page, 27.5).mid(1).join("");
        }
        QString expected;
        for (const QString& line : fixtureLines().first(1074 * 3))
            expected += line.section('\t', 3);
        QVERIFY(printed == expected);

        // The report must leave the cursor on the second row, chosen above, and the window must
        // still follow it.
        QCOMPARE(DM->qryPesquisaCitacao.asString(), "Gn 1,2");
        press(Qt::Key_Down);
        QCOMPARE(frmPesquisa->lblCitacExtenso->text(), "Gênesis 1,3");
    }

    void canBeClosedWhilePagesAreLaidOut()
    {
        // Nothing waits for the last page here, so btnFechar is clicked while the many pages of
        // this search may still be in the making.
        search("%%", Testament::Old);
        for (int times = 0; times < 3; ++times)
            preview([](QWidget& window) { QCOMPARE(window.windowTitle(), "Veridan - Relatório de pesquisa"); });
    }

    void theFormsStripStaysOffTheScreen()
    {
        search("mundo", Testament::New);
        preview([](QWidget&) { QVERIFY(!frmRelatorio->windowHandle()->isVisible()); });
    }

    void savesAndLoads()
    {
        const QString saved = documents.filePath("relatório.vrl");
        search("coração", Testament::New);
        preview([&](QWidget& window) {
            thenName(saved);
            clickAndReturn(window, "btnSalvar");
        });
        writeFile(documents.filePath("other.vrl"), "not a report");
        // A report that lacks only its last byte must be refused as well.
        writeFile(documents.filePath("cut.vrl"), readFile(saved).chopped(1));

        // A different word from the saved one, so that the heading tells which report is on show.
        search("texto", Testament::New);
        preview([&](QWidget& window) {
            for (const QString refused : {"other.vrl", "cut.vrl"}) {
                thenName(documents.filePath(refused));
                clickAndReturn(window, "btnAbrir");
                QVERIFY(dialogs->takeMessages().join("").contains(refused));
                QCOMPARE(column(pageIn(window), 37.0), {"texto"});
            }
            // Leaves the first page, so that loading a report of one page has to reset the
            // position too.
            click(control(window, "btnUltima"));
            thenName(saved);
            clickAndReturn(window, "btnAbrir");
            QCOMPARE(column(pageIn(window), 37.0), {"coração"});
            QCOMPARE(control<QLabel>(window, "lblTotal")->text(), "de 1");
        });
    }

    void printsARangeToPdf()
    {
        search("texto", Testament::New);
        preview([&](QWidget& window) {
            waitForAllPages(window);
            dialogs->then([](QWidget& setUp) {
                auto* printers = control<QComboBox>(setUp, "cbxImpressora");
                pick(printers, printers->findText("Arquivo PDF"));
                click(control(setUp, "btnOk"));
            });
            clickAndReturn(window, "btnConfigurar");
            // Steps are used up in order: printer setup, print range, file name.
            dialogs->then([](QWidget& print) {
                click(control(print, "rdbIntervalo"));
                control<QSpinBox>(print, "edtDe")->setValue(2);
                control<QSpinBox>(print, "edtAte")->setValue(4);
                click(control(print, "btnOk"));
            });
            thenName(documents.filePath("range"));
            clickAndReturn(window, "btnImprimir");
        });
        // Pages 2 to 4 make three. The line break in the pattern keeps "/Type /Pages", the page
        // tree, out of the count.
        QCOMPARE(readFile(documents.filePath("range.pdf")).count("/Type /Page\n"), 3);
    }

    void aCancelledOrFailedJobKeepsTheEarlierFile()
    {
        const QString earlier = documents.filePath("earlier.pdf");
        writeFile(earlier, "earlier");
        // The callback returns false once three of the five pages are done, which cancels the job.
        const report::PrintJob job{"title", QList<Page>(5), [](int done) { return done < 3; }};
        printToPdf(job, earlier);
        QCOMPARE(readFile(earlier), "earlier");

        // A path below an ordinary file cannot be created, whatever rights the user has.
        const QString nowhere = earlier + "/inside";
        QVERIFY(failureOf([&] { printToPdf(job, nowhere); }).startsWith("Não foi possível gravar"));
        QVERIFY(failureOf([&] { saveReport(nowhere, job.pages); }).startsWith("Não foi possível gravar"));
        QCOMPARE(failureOf([&] { printOnPaper(job, {"Sumida"}); }), "Não foi possível imprimir em Sumida.");
    }

    void aReportThatCannotBePreparedAsksForAPrinter()
    {
        search("mundo", Testament::New);
        // Without its open query the report cannot be prepared, so a message takes the place of
        // the preview and no step is queued.
        DM->qryPesquisa.close();
        click(frmPesquisa->spbRelatorio);
        QCOMPARE(dialogs->takeMessages(), titled("Use o painel de controle para selecionar uma impressora padrão."));
    }
};

WINDOW_TEST_MAIN(ReportTests)
#include "report.moc"
