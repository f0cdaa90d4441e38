/*
 * Checks three things that depend on Windows itself: the text another program would find on the
 * clipboard, the animation of the search cursor, and the removal of a log file at the root of
 * drive C. Each test starts its own program.
 */
#include "desktop.h"
#include "fixture.h"
#include "os.h"
#include "screencursor.h"

#include <windows.h>

class WindowsTests : public QObject {
    Q_OBJECT

    Installation installation;

private slots:
    void theClipboardHoldsSingleLineEnds()
    {
        const RunningProgram program(installation.folder());
        readByChapter(73, 22);
        click(frmLeitura->spbCopiarCap);

        // Another process may hold the clipboard for a moment, so opening it is retried.
        QTRY_VERIFY(OpenClipboard(nullptr));
        const HANDLE data = GetClipboardData(CF_UNICODETEXT);
        const QString text = QString::fromWCharArray(static_cast<const wchar_t*>(GlobalLock(data)));
        GlobalUnlock(data);
        CloseClipboard();
        // As a QString: Qt 6.4 wrongly finds this text unequal to its own UTF-8.
        QCOMPARE(text, QString("\"1. Texto de 73/22/1.\r\n2. Texto de 73/22/2.\r\n3. CORAÇÃO, amém\".\r\n(Ap 22)"));
    }

    void theSearchCursorIsTheSystemsToAnimate()
    {
        const RunningProgram program(installation.folder());
        press(Qt::Key_I, Qt::ControlModifier);
        const ScreenCursor searching(200);
        const auto hasStep = [](UINT step) {
            const HDC screen = GetDC(nullptr);
            const bool drawn = DrawIconEx(screen, 0, 0, GetCursor(), 0, 0, step, nullptr, DI_NORMAL);
            ReleaseDC(nullptr, screen);
            return drawn;
        };
        // Steps count from 0, so an animation of ten draws step 9 and refuses step 10.
        QVERIFY(hasStep(9) && !hasStep(10));
    }

    void deletesTheErrorLog()
    {
        QFile log(os::engineErrorLogPath());
        if (!log.open(QIODevice::WriteOnly))
            QSKIP("this user may not write to C:\\");
        // Closed first, since Windows refuses to delete a file held open like this.
        log.close();
        const RunningProgram program(installation.folder());
        QVERIFY(!QFile::exists("C:/ADS_ERR.DBF"));
    }
};

WINDOW_TEST_MAIN(WindowsTests)
#include "os_windows.moc"
