// Random actions across all windows. Whatever happens, no text may stand under another verse's reference.
// MONKEY_SEED and MONKEY_ACTIONS in the environment choose another or a longer run.

#include "desktop.h"
#include "fixture.h"

#include <QRadioButton>
#include <QRandomGenerator>

class MonkeyTests : public QObject {
    Q_OBJECT

    Installation installation;
    QRandomGenerator random{quint32(qEnvironmentVariable("MONKEY_SEED", "1").toUInt())};

    template <class Item>
    Item anyOf(const QList<Item>& items)
    {
        return items.at(random.bounded(items.size()));
    }

    void pressAnyKey()
    {
        press(anyOf<Qt::Key>({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_PageDown,
                              Qt::Key_PageUp, Qt::Key_End, Qt::Key_Space}));
    }

    void clickAnyButton(const QWidget& window, const char* names)
    {
        QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>(QRegularExpression(names));
        buttons.removeIf([](const QWidget* button) { return !button->isVisible(); });
        if (!buttons.isEmpty())
            click(anyOf(buttons));
    }

    void useChooser()
    {
        for (QComboBox* list : frmEscolhaLeitura->findChildren<QComboBox*>()) {
            const int reach = list == frmEscolhaLeitura->cbxVvLeitu ? std::min(list->count(), 4) : list->count();
            if (reach > 0)
                pick(list, random.bounded(reach));
        }
        clickAnyButton(*frmEscolhaLeitura, "^(spb|rdg)");
    }

    void arrange(QWidget& window)
    {
        anyOf<std::function<void()>>({
            [&] { window.close(); },
            [&] { window.showMaximized(); },
            [&] { window.showMinimized(); },
            [&] { window.showNormal(); },
            [&] { window.resize(random.bounded(1200), random.bounded(700)); },
        })();
    }

    void act()
    {
        const int dice = random.bounded(100);
        QMdiSubWindow* child = frmMain->MdiArea->activeSubWindow();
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
        else if (child && dice < 53)
            arrange(*child);
        else if (child && dice < 68 && child == frmLeitura)
            turnTo(anyOf<QWidget*>({frmLeitura->TabSheet1, frmLeitura->TabSheet2}));
        else if (child && dice < 68 && frmPesquisa->edtPesquisa->isVisible())
            search(anyOf<QString>({"luz", "de", "a", "%_", "moisés", "/2/", "''"}),
                   anyOf<Testament>({Testament::Old, Testament::New}), dice % 2);
        else if (child)
            clickAnyButton(*child, "^(spb|rdg|btn)");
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

    static void checkWindows()
    {
        QVERIFY(SincronizaAbas && tickedEntries().size() <= 1 && !QApplication::overrideCursor());
        if (frmLeitura && frmLeitura->PageControl1->currentIndex() == 1) {
            QVERIFY(!frmLeitura->Label8->text().isEmpty());
            QCOMPARE(frmLeitura->DBMemo1->text(), fixtureVerse(frmLeitura->Label8->text()));
        } else if (frmLeitura) {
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

private slots:
    void nothingBreaks()
    {
        QTimer dialogs;
        connect(&dialogs, &QTimer::timeout, this, &MonkeyTests::leaveDialog);
        dialogs.start(25);

        std::optional<RunningProgram> program;
        const int actions = qEnvironmentVariable("MONKEY_ACTIONS", "2000").toInt();
        for (int action = 0; action < actions && !QTest::currentTestFailed(); ++action) {
            if (action % 400 == 0) // Ends the program with whatever is open, and starts it again.
                program.emplace(installation.folder());
            act();
            QTest::qWait(random.bounded(3));
            checkWindows();
        }
    }
};

WINDOW_TEST_MAIN(MonkeyTests)
#include "monkey.moc"
