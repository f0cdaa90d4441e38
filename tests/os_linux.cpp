/*
 * Runs the program against a real X server. The first test puts its own scripts in the place of
 * the help viewer and the browser and checks which arguments reach them. The second samples the
 * mouse cursor over a separate X connection while no Qt events are handled, so whatever moves it
 * cannot rely on the event loop.
 */
#include "desktop.h"
#include "fixture.h"
#include "homepage.h"
#include "screencursor.h"
#include "untSobre.h"

#include <QThread>

#include <X11/extensions/Xfixes.h>

class LinuxTests : public QObject {
    Q_OBJECT

    Installation installation;

    /// What the X server shows as the mouse cursor, asked over a connection that is not Qt's.
    static QByteArray cursorOnScreen(Display* display)
    {
        XFixesCursorImage* image = XFixesGetCursorImage(display);
        // Xfixes stores each pixel in an unsigned long, eight bytes on 64-bit Linux, so the size
        // is counted in longs. The copy is made before the image is freed.
        QByteArray pixels(reinterpret_cast<const char*>(image->pixels), image->width * image->height * sizeof(long));
        XFree(image);
        return pixels;
    }

private slots:
    void startsViewerAndBrowserWithoutAShell()
    {
        const QTemporaryDir programs;
        for (const QString name : {"xchm", "xdg-open"}) {
            // Writes its own name and each argument, all followed by a bar, to the file call
            // beside it. An argument split at a blank would show as two.
            writeFile(programs.filePath(name), "#!/bin/sh\nprintf '%s|' \"${0##*/}\" \"$@\" >\"${0%/*}/call\"\n");
            QFile::setPermissions(programs.filePath(name), QFile::ReadOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(programs.path()));
        const auto lastCall = [&] { return QString::fromUtf8(readFile(programs.filePath("call"))); };

        const RunningProgram program(installation.folder());
        const QString help = installation.file("veridan.chm");
        const QString address = "xchm|file:" + QString(help).replace("%#", "%25%23") + "#xchm:/";
        const QString browser = QString("xdg-open|%1|").arg(homePage);
        const std::pair<QAction*, QString> commands[]{{frmMain->Contedodaajuda1, "xchm|" + help + '|'},
                                                      {frmMain->LinksCatlicos1, address + "links.html|"},
                                                      {frmMain->VeridanHomePage1, browser},
                                                      {frmMain->Agradecimentos1, address + "obrigado.html|"},
                                                      {frmMain->ToolButton1, browser},
                                                      {frmMain->ToolButton5, address + "veridan.html|"},
                                                      {frmMain->ToolButton4, "xchm|" + help + '|'}};
        // No two neighbouring commands expect the same call, so what the last one left in the file
        // cannot pass for the next.
        for (const auto& [action, call] : commands) {
            action->trigger();
            QTRY_COMPARE(lastCall(), call);
        }

        Dialogs dialogs;
        dialogs.then([](QWidget&) {
            click(frmSobre->OvcURL1);
            press(Qt::Key_Escape);
        });
        frmMain->Sobre1->trigger();
        QTRY_COMPARE(lastCall(), browser);
    }

    void theSearchCursorMovesWhileTheProgramIsBusy()
    {
        const RunningProgram program(installation.folder());
        press(Qt::Key_I, Qt::ControlModifier);
        QCursor::setPos(frmMain->geometry().bottomRight() - QPoint(50, 50));
        const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);

        QSet<QByteArray> frames;
        {
            const ScreenCursor searching(200);
            // No events are handled here.
            for (int look = 0; look < 10'000 && frames.size() < 10; ++look) {
                // The limit of 10,000 looks gives the frames at least 30 seconds to appear.
                QThread::msleep(3);
                frames.insert(cursorOnScreen(display.get()));
            }
        }
        QCOMPARE(frames.size(), 10);
        // searching has gone out of scope, so the cursor must stop being 32 by 32 pixels.
        QTRY_VERIFY(cursorOnScreen(display.get()).size() != 32 * 32 * sizeof(long));
    }
};

WINDOW_TEST_MAIN(LinuxTests)
#include "os_linux.moc"
