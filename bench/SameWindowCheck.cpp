/*
 * Checks that the contenders show equal windows by comparing text summaries. The forms built from
 * the stored descriptions give the two reference summaries; each other window is opened, awaited
 * until painted, summarised and deleted before the next contender starts. The two whole programs
 * are then taken through one round trip and compared at each stop. Results are gathered without
 * stopping at the first mismatch, so one run prints every difference it finds.
 */
#include "bench/SameWindowCheck.h"

#include <cstdio>
#include <string>
#include <utility>

#include <QApplication>
#include <QString>
#include <QWidget>

#include "app/Project.h"
#include "bench/HandBuiltForms.h"
#include "bench/HandProgram.h"
#include "bench/PaintWatcher.h"
#include "bench/RealProject.h"
#include "bench/StoredLogo.h"
#include "bench/UserActions.h"
#include "bench/WindowSummary.h"
#include "runtime/builder/FormBuilder.h"
#include "runtime/format/DescriptionReader.h"
#include "runtime/qt/FormWindow.h"
#include "runtime/qt/QtBackend.h"

#ifdef BENCH_HAS_QUILOADER
#include "bench/UiFormLoader.h"
#endif

namespace bench {

namespace {

// The summary of the window that the form builder makes from a stored description.
QString builtFromDescription(std::span<const std::uint8_t> description) {
    rt::qt::QtBackend backend;
    // Installed before the window is shown, so that a paint during showWindow() is not missed.
    PaintWatcher watcher;
    const auto model = rt::format::readDescription(description);
    // A failure is returned as text in place of a summary, so it is compared like one and printed
    // as the built side of the mismatch.
    if (!model) return QStringLiteral("does not read: ") + QString::fromStdString(model.error().message());
    const rt::Result<rt::WindowId> built = rt::builder::buildForm(model.value(), backend);
    if (!built) return QStringLiteral("does not build: ") + QString::fromStdString(built.error().detail);
    const rt::WindowId window = built.value();
    if (rt::failed(backend.showWindow(window))) return QStringLiteral("does not show");
    watcher.waitUntilPainted(backend.window(window));
    const QString summary = summariseWindow(*backend.window(window));
    // The summary is taken first, as it reads the live window. The deferred deletion is then run
    // here so that no top-level window is left over for the count in sameNavigation().
    backend.destroyWindow(window);
    deleteDeferred();
    return summary;
}

// The summary of a window that `open` makes and the caller owns.
template <class Open>
QString opened(Open open) {
    PaintWatcher watcher;
    QWidget* window = open();
    watcher.waitUntilPainted(window);
    const QString summary = summariseWindow(*window);
    discardWindow(window);
    deleteDeferred();
    return summary;
}

// Compares the whole texts exactly and prints both in full on a mismatch, the reference first.
bool same(const QString& what, const QString& reference, const QString& other) {
    if (reference == other) return true;
    std::fprintf(stderr, "bench: %s is not the window that the run time builds.\n-- built:\n%s\n-- %s:\n%s\n",
                 qPrintable(what), qPrintable(reference), qPrintable(what), qPrintable(other));
    return false;
}

// The windows that a program shows on its way through one round trip.
template <class Program, class... Arguments>
bool sameNavigation(const QString& what, const QString& main, const QString& secondary, Arguments&&... arguments) {
    const QString mainForm = QStringLiteral("FGlavni");
    const QString secondaryForm = QStringLiteral("frm1");
    // Declared before the program so that it sees paints made during the program's constructor,
    // and outlives the program.
    PaintWatcher watcher;
    Program program(std::forward<Arguments>(arguments)...);
    watcher.waitUntilPainted(&shownWindow(mainForm));
    bool ok = same(what + QStringLiteral("'s main form at start"), main, summariseWindow(shownWindow(mainForm)));
    watcher.forget();
    pressButton(mainForm, QStringLiteral("Uradi nesto (Form1)"));
    watcher.waitUntilPainted(&shownWindow(secondaryForm));
    deleteDeferred();
    // The &= does not short-circuit: same() runs even when ok is already false, so later
    // differences are still printed.
    ok &= same(what + QStringLiteral("'s frm1"), secondary, summariseWindow(shownWindow(secondaryForm)));
    watcher.forget();
    closeWindow(secondaryForm);
    watcher.waitUntilPainted(&shownWindow(mainForm));
    deleteDeferred();
    ok &= same(what + QStringLiteral("'s main form come back"), main, summariseWindow(shownWindow(mainForm)));
    // topLevelWidgets() lists hidden windows too, so a window that was discarded but not deleted
    // would make this 2 instead of 1. The count covers the whole application, which is why earlier
    // checks must have deleted their windows.
    ok &= same(what + QStringLiteral("'s windows"), QStringLiteral("1"),
               QString::number(QApplication::topLevelWidgets().size()));
    return ok;
}

}  // namespace

bool contendersShowTheSameWindows() {
    const auto logo = storedLogo();
    // Both references are built before any contender runs, and their windows are gone again by the
    // time the strings are returned.
    const QString main = builtFromDescription(app::kFGlavniRecord.description);
    const QString secondary = builtFromDescription(app::kFrm1Record.description);

    bool ok = same("the hand-written main form", main, opened([&] { return hand::openMainForm(logo); }));
    ok &= same("the hand-written secondary form", secondary, opened([&] { return hand::openSecondaryForm(logo); }));
#ifdef BENCH_HAS_QUILOADER
    UiFormLoader loader;
    ok &= same("the Qt form loader's main form", main, opened([&] { return loader.open(logo); }));
#endif

    ok &= sameNavigation<RealProject>("the real project", main, secondary);
    ok &= sameNavigation<HandProgram>("the hand-written program", main, secondary, logo);
    return ok;
}

}  // namespace bench
