// The real program, seen from outside, against an empty Qt Widgets window.

#include "desktop.h"
#include "measure.h"

#include <QProcess>
#include <QScreen>
#include <QThread>

namespace {

// Window 0 is the whole screen, so this sees what another process has painted.
QRgb screenAt(QPoint point)
{
    return QApplication::primaryScreen()->grabWindow(0, point.x(), point.y(), 1, 1).toImage().pixel(0, 0);
}

/// A program that runs until this is destroyed.
class Started {
public:
    /// Returns once the window has been maximised and has painted its far corner in `colour`.
    Started(const QString& program, const QColor& colour) : colour_(colour.rgb())
    {
        // The wait below ends at once if the corner already has the colour, so no earlier window
        // of that colour may still be showing.
        process_.start(program, {"/ns"});
        for (const QDeadlineTimer patience(10'000); screenAt(corner()) != colour_; QThread::usleep(500)) {
            if (patience.hasExpired())
                qFatal("%s painted no window", qPrintable(program));
        }
    }

    // Waits for the colour to leave the corner, because the next Started may look for the same one
    // and would take the old window for its own.
    ~Started()
    {
        process_.kill();
        process_.waitForFinished();
        waitUntil("the window to go", [this] { return screenAt(corner()) != colour_; });
        QTest::qWait(100); // The window manager tidies up.
    }

    // VmHWM is a peak and does not fall, so a later reading includes whatever came before it.
    double peakMegabytes() const { return megabytes(process_.processId(), "VmHWM"); }

    /// Whether it has stopped using the processor.
    bool idle() const
    {
        // Items 13 and 14, counted from 0, are the processor time spent in user and in system
        // mode. The count holds while the program's name has no space.
        const auto ticks = [this] {
            QFile stat(QString("/proc/%1/stat").arg(process_.processId()));
            stat.open(QIODevice::ReadOnly);
            return stat.readAll().split(' ').mid(13, 2);
        };
        const QByteArrayList before = ticks();
        QThread::msleep(300);
        return ticks() == before;
    }

private:
    // On a screen of 1920 by 1080 this is (1859, 1019), as bottomRight() is (1919, 1079).
    static QPoint corner() { return QApplication::primaryScreen()->geometry().bottomRight() - QPoint(60, 60); }

    QRgb colour_;
    QProcess process_;
};

Started orvalen()
{
    // The braces build the object in the caller's place. A temporary copy would kill the process
    // when it went.
    return {PROGRAM_DIR "/Orvalen", QApplication::palette().color(QPalette::Dark)};
}

Started emptyWindow()
{
    return {EMPTY_WINDOW, QApplication::palette().color(QPalette::Window)};
}

void startToPaintedWindow(benchmark::State& state)
{
    const auto starting = [](Started (*start)()) {
        return [start] {
            // Declared outside the timed action, so that killing the program and waiting for its
            // window to go are not counted.
            std::unique_ptr<Started> program;
            return secondsFor([&] { program.reset(new Started(start())); });
        };
    };
    compare(state, starting(orvalen), starting(emptyWindow));
}
BENCHMARK(startToPaintedWindow)->Apply(inMilliseconds)->Iterations(20);

void peakMemory(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        // The temporary dies at the end of this statement, so the empty window is gone before the
        // program starts.
        state.counters["empty_window_MB"] = emptyWindow().peakMegabytes();
        const Started program = orvalen();
        const auto peakAfter = [&program](const QString& input) {
            QProcess::execute("xdotool", input.split(' '));
            waitUntil("the program to rest", [&program] { return program.idle(); });
            return program.peakMegabytes();
        };
        // The search comes first because the figures are peaks: report_MB includes what the search
        // took. The positions are screen coordinates and depend on the layout of the maximised
        // window.
        state.counters["search_MB"] = peakAfter("key ctrl+i d e mousemove 30 144 click 1 key alt+p");
        state.counters["report_MB"] = peakAfter("mousemove 392 508 click 1");
    }
}
// Without inMilliseconds, which asks for manual times that this benchmark does not set.
BENCHMARK(peakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
