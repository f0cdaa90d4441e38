/*
 * Runs the benchmarks, all of them under a desktop application when DISPLAY is set, and otherwise
 * those whose names start with "engine", under a bare QCoreApplication.
 */
#include "desktop.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // Takes the benchmark flags out of argv before Qt sees it.
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::puts("There is no display, so only the engine is measured. scripts/bench measures everything.");
        const QCoreApplication application(argc, argv);
        benchmark::RunSpecifiedBenchmarks("^engine");
    } else {
        const Application application(argc, argv, applicationTitle);
        loadPictures();
        benchmark::RunSpecifiedBenchmarks();
    }
}
