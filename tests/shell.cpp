/*
 * Starts the main window under various conditions and checks what surrounds the actual work: the
 * installation check, the splash, the start arguments, the Escape key, the status bar hints and
 * the about box. There is no common set-up, so each test creates the program and the dialogs it
 * needs. Where messages or windows are expected during the start, Dialogs has to exist before the
 * program does.
 */
#include "desktop.h"
#include "fixture.h"
#include "untAutor.h"
#include "untSobre.h"
#include "untSplash.h"

class ShellTests : public QObject {
    Q_OBJECT

    Installation installation;

    /// Asks the main window's creation for its verdict.
    QStringList complaintsAtStart() const
    {
        // Must be there before the window, whose constructor already shows the message.
        Dialogs dialogs;
        TfrmMain window(installation.folder(), {}, {});
        const QStringList messages = dialogs.takeMessages();
        // The two results must be opposites: a corrupt installation has a message and an intact
        // one has none. Equal values mean that they contradict each other.
        return window.InstalacaoCorrompida == messages.isEmpty() ? QStringList{"verdict and message differ"} : messages;
    }

    /// Aims anew at every try, because a window that has just appeared may not know its place yet.
    static QString hintOver(const QWidget* control)
    {
        QCursor::setPos(control->mapToGlobal(control->rect().center()));
        return frmMain->StatusBar1->currentMessage();
    }

private slots:
    void checksTheInstallation()
    {
        const QStringList once{"Error: Instalação corrompida! Reinstale este software!"};
        const QStringList names = QDir(installation.folder()).entryList(QDir::Files);
        QCOMPARE(names.size(), 9);
        for (const QString& name : names) {
            QVERIFY(QFile::rename(installation.file(name), installation.file("aside")));
            // A folder takes the place of the file, so a check that merely asks whether the name
            // exists would not notice the loss.
            QDir(installation.folder()).mkdir(name);
            QCOMPARE(complaintsAtStart(), once);
            QDir(installation.folder()).rmdir(name);
            QVERIFY(QFile::rename(installation.file("aside"), installation.file(name)));
        }

        const QString help = installation.file("veridan.chm");
        // Both variants, one byte too long and one too short, are built before the loop changes
        // the file. Each change must be gone after its round, because the last check needs the
        // intact size.
        for (const QByteArray& wrongSize : {readFile(help) + 'x', readFile(help).chopped(1)}) {
            const Tampering change(help, wrongSize);
            QCOMPARE(complaintsAtStart(), once);
        }
        // A help file that can only be read is no fault.
        QFile::setPermissions(help, QFile::ReadOwner);
        QCOMPARE(complaintsAtStart(), QStringList());
    }

    void showsTheSplashForThreeTicks()
    {
        Dialogs dialogs;
        QList<int> ticks;
        dialogs.then([&](QWidget& splash) {
            QCOMPARE(&splash, frmSplash);
            QVERIFY(!frmMain->isVisible());
            QCOMPARE(frmSplash->Image1->pixmap().size(), QSize(419, 270));
            connect(frmSplash->ProgressBar1, &QProgressBar::valueChanged, this, [&](int at) { ticks.append(at); });
            // Escape must not end the splash early: the last tick recorded still has to be 90.
            press(Qt::Key_Escape);
        });
        // These only resemble the switch "/Ns" used in the next test, and none of them may
        // suppress the splash.
        const RunningProgram program(installation.folder(), {"-ns", "ns", "/nsx", "/n"});
        QCOMPARE(ticks.last(), 90);
        QVERIFY(!frmSplash);
    }

    void maximisesOnceAndClosesTheTableWhenActivated()
    {
        const RunningProgram program(installation.folder(), {"other", "/Ns"});
        QVERIFY(frmMain->isMaximized());
        QVERIFY(!DM->tblLeitura.active());
        QVERIFY(tickedEntries().isEmpty());
        // With no reading window open, the shortcut has nothing to show and must not create one.
        press(Qt::Key_L, Qt::ControlModifier);
        QVERIFY(!frmLeitura && !frmMain->toolbtnLeitura->isVisible());

        frmMain->showNormal();
        QTRY_COMPARE(frmMain->size(), QSize(718, 485));
        openChooserByKey();
        // Opened by hand to show that the main window closes the table when it becomes active
        // again without a reading window. It must not maximise itself a second time either.
        DM->tblLeitura.open();
        frmEscolhaLeitura->close();
        QTRY_VERIFY(!DM->tblLeitura.active());
        QVERIFY(!frmMain->isMaximized());
    }

    void reportsADamagedTableAndGoesOn()
    {
        // Declared first and so destroyed last, when the program no longer uses the file.
        const Tampering damage(installation.file("vd.adi"), "rubbish");
        Dialogs dialogs;
        const RunningProgram program(installation.folder());
        QCOMPARE(dialogs.takeMessages(),
                 titled("O arquivo vd.adi está danificado ou não pode ser lido. Reinstale este software."));
    }

    void escapeAsksInEveryModelessWindow()
    {
        const RunningProgram program(installation.folder());
        Dialogs dialogs;
        // Takes the messages at each call, so every key press is judged alone. True means exactly
        // one question, and the tests go on because the program keeps running after it.
        const auto escapeAsks = [&](const QWidget* window) {
            press(Qt::Key_Escape);
            waitUntilActive(window);
            return dialogs.takeMessages() == QStringList{"Veridan: Deseja encerrar o programa?"};
        };
        QVERIFY(escapeAsks(frmMain));
        press(Qt::Key_I, Qt::ControlModifier);
        QVERIFY(escapeAsks(frmMain));
        readByVerse(1, 1, 2);
        QVERIFY(escapeAsks(frmMain));
        QCOMPARE(frmLeitura->DBMemo1->text(), plainVerse(1, 1, 2));

        press(Qt::Key_J, Qt::AltModifier);
        QVERIFY(frmMain->Janelas1->isVisible());
        // An open menu gets the key first: it closes and no question follows. The same holds for
        // the open list of the combo box below.
        QVERIFY(!escapeAsks(frmMain) && !frmMain->Janelas1->isVisible());

        openChooserByKey();
        QVERIFY(escapeAsks(frmEscolhaLeitura));
        click(frmEscolhaLeitura->cbxCapLeitu);
        QVERIFY(QApplication::activePopupWidget());
        QVERIFY(!escapeAsks(frmEscolhaLeitura) && !QApplication::activePopupWidget());
    }

    void showsHintsOfEveryWindowInTheStatusBar()
    {
        const RunningProgram program(installation.folder());
        // A toolbar action is no widget, so the pointer has to aim at the button that the toolbar
        // made for it.
        QWidget* button = frmMain->ToolBar1->widgetForAction(frmMain->toolbtnEscolhaLeitura);
        // QTRY_COMPARE evaluates the call anew at every try, which moves the pointer again each
        // time.
        QTRY_COMPARE(hintOver(button), "  Clique aqui para escolher a leitura desejada");
        QCOMPARE(button->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 100);
        QTRY_COMPARE(hintOver(frmMain->MdiArea), "");

        click(button);
        waitUntilActive(frmEscolhaLeitura);
        QTRY_COMPARE(hintOver(control(*frmEscolhaLeitura, "rdgTestLeituItem1")),
                     " Escolha entre o Antigo Testamento (AT) ou o Novo Testamento (NT)");
    }

    void aboutBoxAndAuthor()
    {
        const RunningProgram program(installation.folder());
        readByChapter(1, 1);
        Dialogs dialogs;
        // Three steps serve two showings: the first leads from the about box to the author's
        // window, the second is closed at once with Return.
        dialogs.then([&](QWidget& about) {
            QCOMPARE(QApplication::focusWidget(), frmSobre->Button1);
            press(Qt::Key_I, Qt::ControlModifier);
            press(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
            // Neither shortcut may act yet: the author's window comes up only after Shift+Escape,
            // the last key of this step.
            QVERIFY(!frmAutor && about.isVisible());
            waitUntilActive(&about);
            press(Qt::Key_Escape, Qt::ShiftModifier);
        });
        dialogs.then([](QWidget& author) {
            // A second press must not replace the author's window or open another.
            press(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
            QCOMPARE(frmAutor, &author);
            QCOMPARE(frmAutor->Image1->pixmap().size(), QSize(130, 149));
            press(Qt::Key_Escape);
        });
        dialogs.then([](QWidget&) { press(Qt::Key_Return); });
        for (int showing = 0; showing < 2; ++showing) {
            frmMain->Sobre1->trigger();
            QVERIFY(!frmSobre);
            waitUntilActive(frmMain);
        }
        QVERIFY(dialogs.allStepsTaken() && dialogs.takeMessages().isEmpty());
        // The shortcut pressed in the about box must not have opened the search behind it.
        QVERIFY(!frmPesquisa);
        // Unlike in the test of the maximised start, a reading window is open here, so activating
        // the main window must leave the table open.
        QVERIFY(DM->tblLeitura.active());
        QCOMPARE(tickedEntries(), {frmMain->Teladeleitura1});
    }
};

WINDOW_TEST_MAIN(ShellTests)
#include "shell.moc"
