#include <benchmark/benchmark.h>

#include <cstdio>

#include <QApplication>

#include "bench/SameWindowCheck.h"

// Runs the in-process benchmarks on the offscreen platform unless another one is
// chosen, after checking that the floors and peers build the same windows.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    if (!bench::contendersShowTheSameWindows()) return 1;
    std::fprintf(stderr, "bench: the hand-written, loaded and built windows are the same\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
