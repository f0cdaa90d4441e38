#pragma once

#include <QFile>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <chrono>

template <class Action>
double secondsFor(Action action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Runs a subject and its yardstick by turns; each returns its seconds. The benchmark's time is the subject's,
/// and "ratio" is that time over the yardstick's.
template <class Subject, class Yardstick>
void compare(benchmark::State& state, Subject subject, Yardstick yardstick)
{
    double subjectTotal = 0;
    double yardstickTotal = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = subject();
        state.SetIterationTime(seconds);
        subjectTotal += seconds;
        yardstickTotal += yardstick();
    }
    state.counters["yardstick_ms"] = 1000 * yardstickTotal / double(state.iterations());
    state.counters["ratio"] = subjectTotal / yardstickTotal;
}

/// A figure of /proc/PID/status, such as VmRSS, in megabytes.
inline double megabytes(qint64 process, const QString& figure)
{
    QFile status(QString("/proc/%1/status").arg(process));
    status.open(QIODevice::ReadOnly);
    return QRegularExpression(figure + R"(:\s*(\d+))").match(status.readAll()).captured(1).toDouble() / 1024;
}

inline void inMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}
