// The main form's load, from its stored description to a shown and painted
// window, against the same window written by hand in Qt (the floor: nothing is
// read) and against Qt's own run-time form loader reading an equivalent .ui.
// Only the load is timed; the window's destruction is not.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QWidget>

#include "app/Project.h"
#include "bench/HandBuiltForms.h"
#include "bench/PaintWatcher.h"
#include "bench/StoredLogo.h"
#include "bench/UserActions.h"
#include "runtime/builder/FormBuilder.h"
#include "runtime/format/DescriptionReader.h"
#include "runtime/qt/FormWindow.h"
#include "runtime/qt/QtBackend.h"

#ifdef BENCH_HAS_QUILOADER
#include "bench/UiFormLoader.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench: %s\n", what.c_str());
    std::exit(1);
}

// Read, build and show, as the run time loads a form; returns the shown window.
rt::WindowId loadFromDescription(std::span<const std::uint8_t> description, rt::qt::QtBackend& backend) {
    const auto model = rt::format::readDescription(description);
    if (!model) fail("the description does not read: " + model.error().message());
    const rt::Result<rt::WindowId> window = rt::builder::buildForm(model.value(), backend);
    if (!window) fail("the form does not build: " + window.error().detail);
    if (rt::failed(backend.showWindow(window.value()))) fail("the form's window does not show");
    return window.value();
}

void FormLoad_FromDescription(benchmark::State& state) {
    rt::qt::QtBackend backend;
    bench::PaintWatcher watcher;
    for (auto _ : state) {
        watcher.forget();
        const Clock::time_point start = Clock::now();
        const rt::WindowId window = loadFromDescription(app::kFGlavniRecord.description, backend);
        watcher.waitUntilPainted(backend.window(window));
        state.SetIterationTime(secondsSince(start));
        backend.destroyWindow(window);
        bench::deleteDeferred();
    }
}

void FormLoad_HandWritten(benchmark::State& state) {
    const auto logo = bench::storedLogo();
    bench::PaintWatcher watcher;
    for (auto _ : state) {
        watcher.forget();
        const Clock::time_point start = Clock::now();
        QWidget* window = bench::hand::openMainForm(logo);
        watcher.waitUntilPainted(window);
        state.SetIterationTime(secondsSince(start));
        bench::discardWindow(window);
        bench::deleteDeferred();
    }
}

#ifdef BENCH_HAS_QUILOADER
void FormLoad_QUiLoader(benchmark::State& state) {
    const auto logo = bench::storedLogo();
    bench::UiFormLoader loader;
    bench::PaintWatcher watcher;
    for (auto _ : state) {
        watcher.forget();
        const Clock::time_point start = Clock::now();
        QWidget* window = loader.open(logo);
        watcher.waitUntilPainted(window);
        state.SetIterationTime(secondsSince(start));
        bench::discardWindow(window);
        bench::deleteDeferred();
    }
}
#endif

}  // namespace

BENCHMARK(FormLoad_FromDescription)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FormLoad_HandWritten)->UseManualTime()->Unit(benchmark::kMicrosecond);
#ifdef BENCH_HAS_QUILOADER
BENCHMARK(FormLoad_QUiLoader)->UseManualTime()->Unit(benchmark::kMicrosecond);
#endif
