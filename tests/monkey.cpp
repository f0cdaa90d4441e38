// Random actions across all windows. Whatever happens, no text may stand under another verse's reference, and the
// keyboard must be in the child window that is in front.
// MONKEY_SEED and MONKEY_ACTIONS in the environment choose another or a longer run.

#include "desktop.h"
#include "fixture.h"

#include <QRadioButton>
#include <QRandomGenerator>

// Each round performs one random action, waits until the window manager has settled, and then
// checks what the windows show and where the keyboard is. The action notes in focus what it may do
// to the focus, and checkKeyboard() compares that with what it remembers from the round before.
class MonkeyTests : public QObject {
    Q_OBJECT

    Installation installation;
    // The same seed gives the same numbers, but leaveDialog() draws from them on a timer, so once
    // a dialog opens the course also depends on timing.
    QRandomGenerator random{quint32(qEnvironmentVariable("MONKEY_SEED", "1").toUInt())};

    /// What the current action is free to do with the focus.
    enum class Focus { Stays, Moves, ReachesTheTabs } focus = Focus::Stays;
    // The control last seen with the focus in a front window other than frmLeitura. The pointer
    // clears itself when the control is destroyed, so a new window is not held to it.
    QPointer<QWidget> searchControl;
    bool tabsHadFocus = false;

    // The list must not be empty. A braced list gives the compiler no type to deduce, so such
    // callers name Item.
    template <class Item>
    Item anyOf(const QList<Item>& items)
    {
        return items.at(random.bounded(items.size()));
    }

    void pressAnyKey()
    {
        const auto key =
            anyOf<Qt::Key>({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Backtab,
                            Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Space});
        const bool tabKey = key == Qt::Key_Tab || key == Qt::Key_Backtab;
        // A key pressed while the tab bar has the focus may leave it there, so this is allowed as
        // well as arriving by Tab.
        focus = tabKey || tabsHadFocus ? Focus::ReachesTheTabs : Focus::Moves;
        press(key);
    }

    /// Whatever the mouse can reach: a maximised child covers the other.
    QMdiSubWindow* anyChild()
    {
        QMdiSubWindow* active = frmMain->MdiArea->activeSubWindow();
        return active->isMaximized() ? active : anyOf(frmMain->MdiArea->subWindowList());
    }

    // The pattern may match anywhere in an object's name unless anchored, and an empty one matches
    // every name. Controls on a page that is not shown are dropped, as the mouse could not reach
    // them.
    template <class Control>
    static QList<Control*> visibleIn(const QWidget& window, const char* names)
    {
        QList<Control*> controls = window.findChildren<Control*>(QRegularExpression(names));
        controls.removeIf([](const QWidget* control) { return !control->isVisible(); });
        return controls;
    }

    void clickAnyButton(const QWidget& window, const char* names)
    {
        if (const auto buttons = visibleIn<QAbstractButton>(window, names); !buttons.isEmpty())
            click(anyOf(buttons));
    }

    void useChooser()
    {
        for (QComboBox* list : frmEscolhaLeitura->findChildren<QComboBox*>()) {
            // checkWindows() expects three verses in a chapter, while this list is far longer.
            // Keeping to its first four entries makes most requests succeed and still asks for a
            // missing verse now and then.
            const int reach = list == frmEscolhaLeitura->cbxVvLeitu ? std::min(list->count(), 4) : list->count();
            if (reach > 0)
                pick(list, random.bounded(reach));
        }
        clickAnyButton(*frmEscolhaLeitura, "^(spb|rdg)");
    }

    void arrange(QMdiSubWindow& window)
    {
        anyOf<std::function<void()>>({
            [&] { window.close(); },
            [&] { window.showMaximized(); },
            [&] { window.showMinimized(); },
            [&] { window.showNormal(); },
            [&] { clickTitleBar(&window); },
            [&] { frmMain->MdiArea->activateNextSubWindow(); },
            [&] {
                if (!window.isMaximized() && !window.isMinimized())
                    window.resize(random.bounded(1200), random.bounded(700));
            },
        })();
    }

    void useChild(QMdiSubWindow& child)
    {
        focus = Focus::Moves;
        // For a child that is not minimised, 15 in 100 click into a text, 30 turn the page or
        // search, and 55 press a button. The parity of the same number picks the search's last
        // argument, evenly over 15 to 44.
        const int dice = random.bounded(100);
        if (child.isMinimized())
            press(Qt::Key_Return);
        else if (dice < 15)
            click(anyOf(visibleIn<TMemo>(child, ""))->viewport());
        else if (dice < 45 && &child == frmLeitura)
            turnTo(anyOf<QWidget*>({frmLeitura->TabSheet1, frmLeitura->TabSheet2}));
        else if (dice < 45)
            search(anyOf<QString>({"luz", "de", "a", "%_", "moisés", "/2/", "''"}),
                   anyOf<Testament>({Testament::Old, Testament::New}), dice % 2);
        else
            clickAnyButton(child, "^(spb|rdg|btn)");
    }

    void act()
    {
        // The limits add up: 14 in 100 are shortcuts, 2 Escape, 1 the Sobre1 command, 2 activate
        // the main window and 26 are keys. The other 55 go to the chooser if it is active, else 18
        // to arranging a child and 37 to using one. With neither chooser nor child, nothing
        // happens.
        const int dice = random.bounded(100);
        const bool anyChildren = frmMain->MdiArea->activeSubWindow();
        focus = Focus::Stays;
        if (dice < 14)
            press(anyOf<Qt::Key>({Qt::Key_O, Qt::Key_L, Qt::Key_I}), Qt::ControlModifier);
        else if (dice < 16)
            press(Qt::Key_Escape);
        else if (dice < 17)
            frmMain->Sobre1->trigger();
        else if (dice < 19)
            frmMain->activateWindow();
        else if (dice < 45)
            pressAnyKey();
        else if (frmEscolhaLeitura && frmEscolhaLeitura->isActiveWindow())
            useChooser();
        else if (anyChildren && dice < 63)
            arrange(*anyChild());
        else if (anyChildren)
            useChild(*anyChild());
    }

    /// Plays a little in whichever modal window has opened, and closes it.
    void leaveDialog()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !isInFront(dialog))
            return;
        if (random.bounded(2) == 0)
            dialog->reject();
        else
            clickAnyButton(*dialog, "^btn(Primeira|Anterior|Proxima|Ultima)");
    }

    /// No reader is quicker than it, and Qt loses track of a window that closes on its way to the front.
    static bool windowManagerHasCaughtUp()
    {
        const QWidget* active = QApplication::activeWindow();
        return QApplication::activePopupWidget() || (active && isInFront(active));
    }

    static void checkWindows()
    {
        QVERIFY(SincronizaAbas && tickedEntries().size() <= 1 && !QApplication::overrideCursor());
        if (frmLeitura && frmLeitura->PageControl1->currentIndex() == 1) {
            QVERIFY(!frmLeitura->Label8->text().isEmpty());
            QCOMPARE(frmLeitura->DBMemo1->text(), fixtureVerse(frmLeitura->Label8->text()));
        } else if (frmLeitura) {
            // A reference such as Gn 2 becomes Gn 2,1 to Gn 2,3. Comparing the whole text also
            // catches a verse too many.
            const QString chapter = frmLeitura->lblCitacCap->text();
            QCOMPARE(frmLeitura->memCap->text(), QString("1. %1\r\n2. %2\r\n3. %3\r\n")
                                                     .arg(fixtureVerse(chapter + ",1"), fixtureVerse(chapter + ",2"),
                                                          fixtureVerse(chapter + ",3")));
        }
        if (frmPesquisa) {
            const QString reference = frmPesquisa->DBGrid1->currentIndex().data().toString();
            QCOMPARE(frmPesquisa->dbrtPesquisa->text(), fixtureVerse(reference));
            QCOMPARE(frmPesquisa->lblCitacExtenso->text().section(' ', -1), reference.section(' ', -1));
        }
    }

    static void checkChildren(const QMdiSubWindow& front)
    {
        QCOMPARE(frmMain->windowTitle().endsWith('[' + front.windowTitle() + ']'), front.isMaximized());
        for (const QMdiSubWindow* child : frmMain->MdiArea->subWindowList()) {
            QVERIFY(child == &front || !child->isMaximized());
            QVERIFY(child->isMinimized() || !front.isMinimized());
        }
        QCOMPARE(frmMain->MdiArea->subWindowList(QMdiArea::StackingOrder).last(), &front);
    }

    void checkKeyboard()
    {
        const QWidget* before = searchControl;
        if (focus != Focus::Stays)
            searchControl = nullptr; // Until it is seen again.
        // Reads the flag and clears it, so the tab bar's having had the focus excuses only the
        // next round.
        const bool tabsAllowed = std::exchange(tabsHadFocus, false) || focus == Focus::ReachesTheTabs;
        if (!frmMain->isActiveWindow() || frmMain->MdiArea->subWindowList().isEmpty())
            return;

        const QMdiSubWindow* front = frmMain->MdiArea->activeSubWindow();
        QWidget* focused = QApplication::focusWidget();
        // isAncestorOf() is false for null, so a lost focus fails here before isVisible() is
        // called. It is true for the window itself, which is where a minimised child keeps the
        // focus.
        QVERIFY(front && front->isAncestorOf(focused) && focused->isVisible());
        checkChildren(*front);
        QCOMPARE(focused == front, front->isMinimized());
        if (front == frmLeitura) {
            tabsHadFocus = focused == frmLeitura->PageControl1->tabBar();
            QVERIFY(!tabsHadFocus || tabsAllowed);
        } else if (!front->isMinimized()) {
            if (before && focus == Focus::Stays)
                QCOMPARE(focused, before);
            searchControl = focused;
        }
    }

private slots:
    void nothingBreaks()
    {
        // If an action opens a dialog that runs its own event loop, act() returns only once it is
        // closed. The timer also fires in that loop.
        QTimer dialogs;
        connect(&dialogs, &QTimer::timeout, this, &MonkeyTests::leaveDialog);
        dialogs.start(25);

        std::optional<RunningProgram> program;
        const int actions = qEnvironmentVariable("MONKEY_ACTIONS", "2000").toInt();
        // A failed QVERIFY returns only from the function it stands in, so the loop has to ask.
        for (int action = 0; action < actions && !QTest::currentTestFailed(); ++action) {
            if (action % 400 == 0) // Ends the program with whatever is open, and starts it again.
                program.emplace(installation.folder());
            act();
            QTest::qWait(random.bounded(3));
            waitUntil("the window manager", windowManagerHasCaughtUp);
            checkWindows();
            checkKeyboard();
        }
    }
};

WINDOW_TEST_MAIN(MonkeyTests)
#include "monkey.moc"
