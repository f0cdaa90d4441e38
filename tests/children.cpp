// The two child windows together: which is in front, and where the keys go.

#include "desktop.h"
#include "fixture.h"

#include <QMenu>

class ChildrenTests : public QObject {
    Q_OBJECT

    Installation installation;
    // Rebuilt for every test, so no window or focus is carried over from the one before.
    std::optional<RunningProgram> program;

private slots:
    void init()
    {
        program.emplace(installation.folder());
        readByVerse(47, 1, 1);
    }

    void cleanup() { program.reset(); }

    // Checks both directions: the reading window must get the keys while the search window is
    // minimised, and the search window must find its text field again when it returns.
    void aMinimisedChildHandsOverAndGetsItsControlBack()
    {
        press(Qt::Key_I, Qt::ControlModifier);
        frmPesquisa->showMinimized();
        press(Qt::Key_Right);
        // Clicking the title bar of the minimised search window must not take the keys away: from
        // Mt 1,1 both presses of Right have to count, which gives Mt 1,3.
        clickTitleBar(frmPesquisa);
        press(Qt::Key_Right);
        QCOMPARE(frmLeitura->Label8->text(), "Mt 1,3");
        QCOMPARE(tickedEntries(), {frmMain->Teladeleitura1});

        click(frmLeitura->DBMemo1->viewport());
        press(Qt::Key_I, Qt::ControlModifier);
        type("luz");
        frmPesquisa->showMinimized();
        frmLeitura->close();
        // With one child minimised and the other closed, these letters must reach no field.
        // "luzes" below proves that, and also that "es" is added behind "luz" instead of replacing
        // it.
        type("unseen");
        press(Qt::Key_I, Qt::ControlModifier);
        type("es");
        QCOMPARE(frmPesquisa->edtPesquisa->text(), "luzes");
    }

    void theArrowsStepWheneverTheReadingWindowComesBack()
    {
        // The ways run one after another on the same window, so their order counts: showNormal()
        // undoes the showMaximized() before it.
        const std::function<void()> ways[]{[] {
                                               frmLeitura->showMinimized();
                                               readByVerse(47, 1, 1);
                                           },
                                           [] { frmLeitura->showMaximized(); }, [] { frmLeitura->showNormal(); },
                                           [] {
                                               press(Qt::Key_I, Qt::ControlModifier);
                                               frmPesquisa->close();
                                           }};
        for (const auto& comeBack : ways) {
            // Moves the focus to the tab bar, where the arrows would switch tabs, so that each way
            // has to bring it back.
            press(Qt::Key_Tab);
            QVERIFY(frmLeitura->PageControl1->tabBar()->hasFocus());
            comeBack();
            press(Qt::Key_Right);
            QCOMPARE(frmLeitura->Label8->text(), "Mt 1,2");
            // Returns to Mt 1,1, from which the next way starts.
            press(Qt::Key_Left);
        }
    }

    void theMaximisedStatePassesToTheActiveChild()
    {
        // Qt adds the title of a maximised child to the frame's title in square brackets, so the
        // title shows which child fills the frame.
        const auto fillsTheFrame = [](const QWidget* child) {
            return child->isMaximized() &&
                   frmMain->windowTitle() == "Veridan - Vizozi Ruvizodi - [" + child->windowTitle() + ']';
        };
        frmLeitura->showMaximized();
        press(Qt::Key_I, Qt::ControlModifier);
        QVERIFY(fillsTheFrame(frmPesquisa));
        type("luz");
        frmPesquisa->showMinimized();
        frmLeitura->showMaximized();
        press(Qt::Key_I, Qt::ControlModifier);
        QVERIFY(fillsTheFrame(frmPesquisa));
        type("es");
        QCOMPARE(frmPesquisa->edtPesquisa->text(), "luzes");
        frmPesquisa->showNormal();
        // The normal size must survive although the window was opened maximised.
        QCOMPARE(frmPesquisa->geometry(), QRect(2, 2, 788, 454));

        frmPesquisa->showMaximized();
        // While a child is maximised, its buttons sit in the corner of the menu bar. Five pixels
        // from the right edge hits the last one, which closes the child.
        QWidget* buttons = frmMain->MainMenu1->cornerWidget();
        QTest::mouseClick(buttons, Qt::LeftButton, {}, {buttons->width() - 5, buttons->height() / 2});
        // The search window must be gone, and the reading window must take over the maximised
        // state along with the keys.
        QVERIFY(!frmPesquisa && fillsTheFrame(frmLeitura));
        press(Qt::Key_Right);
        QCOMPARE(frmLeitura->Label8->text(), "Mt 1,2");
    }

    void noChildCanBeKeptOnTop()
    {
        // Qt's own menu for a child window has a checkable entry that keeps it on top, so a menu
        // without checkable entries cannot offer that.
        QVERIFY(std::ranges::none_of(frmLeitura->systemMenu()->actions(), &QAction::isCheckable));
    }
};

WINDOW_TEST_MAIN(ChildrenTests)
#include "children.moc"
