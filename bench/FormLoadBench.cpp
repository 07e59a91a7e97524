// The main form's load, from its stored description to a shown and painted
// window, against the same window written by hand in Qt (the floor: nothing is
// read, the logo is held decoded) and against Qt's own run-time form loader
// reading an equivalent .ui. Only the load is timed; the window's destruction is
// not. The load from the description and the floor also report their phases.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QWidget>

#include "app/Project.h"
#include "bench/HandBuiltForms.h"
#include "bench/HeldLogo.h"
#include "bench/PaintWatcher.h"
#include "bench/PhaseClock.h"
#include "bench/UserActions.h"
#include "bench/WindowShowing.h"
#include "runtime/builder/FormBuilder.h"
#include "runtime/core/ProjectFit.h"
#include "runtime/format/DescriptionReader.h"
#include "runtime/qt/FormWindow.h"
#include "runtime/qt/QtBackend.h"

#ifdef BENCH_HAS_QUILOADER
#include "bench/UiFormLoader.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench: %s\n", what.c_str());
    std::exit(1);
}

// The steps of the run time's load of a form, each a phase: read the stored
// description, check it against the project's entry of the form, build the
// window and its controls, then show the window and wait for its first paint.
void FormLoad_FromDescription(benchmark::State& state) {
    const rt::ObjectRecord& record = app::kFGlavniRecord;
    rt::qt::QtBackend backend;
    bench::PaintWatcher watcher;
    bench::PhaseClock clock({"read", "check", "build", "paint"});
    for (auto _ : state) {
        watcher.forget();
        clock.start();
        const auto model = rt::format::readDescription(record.description);
        if (!model) fail("the description does not read: " + model.error().message());
        clock.lap();
        if (const std::string mismatch = rt::mismatchWithProject(record, model.value()); !mismatch.empty())
            fail("the description does not fit the project: " + mismatch);
        clock.lap();
        const rt::Result<rt::WindowId> window = rt::builder::buildForm(model.value(), backend);
        if (!window) fail("the form does not build: " + window.error().detail);
        clock.lap();
        if (rt::failed(backend.showWindow(window.value()))) fail("the form's window does not show");
        watcher.waitUntilPainted(backend.window(window.value()));
        clock.lap();
        clock.stop(state);
        backend.destroyWindow(window.value());
        bench::deleteDeferred();
    }
    clock.report(state);
}

// The floor has two phases: build the window and its controls, then show it and
// wait for its first paint.
void FormLoad_HandWritten(benchmark::State& state) {
    const QPixmap& logo = bench::heldLogo();
    bench::PaintWatcher watcher;
    bench::PhaseClock clock({"build", "paint"});
    for (auto _ : state) {
        watcher.forget();
        clock.start();
        const bench::hand::BuiltWindow built = bench::hand::buildMainForm(logo);
        clock.lap();
        bench::showCentred(*built.window, built.firstFocus);
        watcher.waitUntilPainted(built.window);
        clock.lap();
        clock.stop(state);
        bench::discardWindow(built.window);
        bench::deleteDeferred();
    }
    clock.report(state);
}

#ifdef BENCH_HAS_QUILOADER
void FormLoad_QUiLoader(benchmark::State& state) {
    bench::UiFormLoader loader;
    bench::PaintWatcher watcher;
    for (auto _ : state) {
        watcher.forget();
        const Clock::time_point start = Clock::now();
        QWidget* window = loader.open();
        watcher.waitUntilPainted(window);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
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
