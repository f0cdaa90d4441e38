// From a key or a click to the painted window, against the time that we allow for it.

#include "desktop.h"
#include "measure.h"

namespace {

/// The seconds from the start of `action` until the windows have painted what it changed.
template <class Action>
double secondsUntilPainted(Action action)
{
    // The action may just queue its repaints. The posted events deliver them, and sync() then
    // waits for the window system to catch up.
    return secondsFor([&] {
        action();
        QApplication::sendPostedEvents();
        QApplication::sync();
    });
}

// A yardstick that does no work and returns a fixed time. The ratio is then the share of the
// allowance used: 8 ms against 16 gives 0.5.
auto allowing(double milliseconds)
{
    return [milliseconds] { return milliseconds / 1000; };
}

void stepToPsalm119(benchmark::State& state)
{
    const RunningProgram program(PROGRAM_DIR "/");
    readByChapter(23, 119);
    // Steps away untimed and times the way back, so each round measures the same chapter from the
    // same start.
    const auto step = [] {
        secondsUntilPainted([] { press(Qt::Key_Left); });
        return secondsUntilPainted([] { press(Qt::Key_Right); });
    };
    compare(state, step, allowing(16));
}
BENCHMARK(stepToPsalm119)->Apply(inMilliseconds);

void stepThroughAllChapters(benchmark::State& state)
{
    // The untimed walk ends at the last chapter, so the timed steps go backwards from there.
    const RunningProgram program(PROGRAM_DIR "/");
    readByChapter(1, 1);
    while (frmLeitura->spbProximoCap->isEnabled()) // Fills the caches of glyphs and pages.
        secondsUntilPainted([] { press(Qt::Key_Right); });

    // Taken after the caches have filled, so that growth_MB shows what the timed steps add.
    const double before = megabytes(QApplication::applicationPid(), "VmRSS");
    compare(
        state, [] { return secondsUntilPainted([] { press(Qt::Key_Left); }); }, allowing(16));
    state.counters["growth_MB"] = megabytes(QApplication::applicationPid(), "VmRSS") - before;
}
BENCHMARK(stepThroughAllChapters)->Apply(inMilliseconds)->Iterations(1333);

void enterToFirstResult(benchmark::State& state, const char* text, bool wholeWord)
{
    const RunningProgram program(PROGRAM_DIR "/");
    search(text, Testament::Old, wholeWord);
    // The key must reach the edit box, so it gets the focus first, outside the timed part. The
    // search above has already run once.
    const auto enter = [] {
        frmPesquisa->edtPesquisa->setFocus();
        return secondsUntilPainted([] { press(Qt::Key_Return); });
    };
    compare(state, enter, allowing(50));
}
BENCHMARK_CAPTURE(enterToFirstResult, substring_de, "de", false)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(enterToFirstResult, whole_word_de, "de", true)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(enterToFirstResult, whole_word_wildcards, "a_e", true)->Apply(inMilliseconds);

void firstPageOfReport(benchmark::State& state)
{
    const RunningProgram program(PROGRAM_DIR "/");
    search("de", Testament::Old);
    Dialogs dialogs;
    // The handler is set before the click, since it has to be in place when the preview opens. It
    // paints at once with repaint(), reads the clock and closes the preview. It writes to the
    // local `seconds`, so this function must not return until the main window is active again.
    const auto open = [&dialogs] {
        QElapsedTimer clock;
        double seconds = 0;
        dialogs.then([&](QWidget& preview) {
            preview.repaint();
            seconds = double(clock.nsecsElapsed()) / 1e9;
            preview.close();
        });
        clock.start();
        click(frmPesquisa->spbRelatorio);
        waitUntilActive(frmMain);
        return seconds;
    };
    compare(state, open, allowing(300));
}
BENCHMARK(firstPageOfReport)->Apply(inMilliseconds)->Iterations(10);

} // namespace
