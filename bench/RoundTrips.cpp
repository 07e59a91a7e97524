/*
 * Drives a program as a user would, finding its windows by object name and waiting on the watcher
 * after each action.
 */
#include "bench/RoundTrips.h"

#include <QString>
#include <QWidget>

#include "bench/UserActions.h"

namespace bench {

namespace {

const QString kMainForm = QStringLiteral("FGlavni");
const QString kSecondaryForm = QStringLiteral("frm1");

}  // namespace

void awaitMainForm(PaintWatcher& watcher) {
    watcher.waitUntilPainted(&shownWindow(kMainForm));
    deleteDeferred();
}

void navigateRoundTrip(PaintWatcher& watcher) {
    // Cleared before the press because the paint may come inside show(). The watcher keeps bare
    // addresses, so a stale entry could also match a new window allocated where a deleted one was.
    watcher.forget();
    pressButton(kMainForm, QStringLiteral("Uradi nesto (Form1)"));
    watcher.waitUntilPainted(&shownWindow(kSecondaryForm));
    deleteDeferred();

    watcher.forget();
    closeWindow(kSecondaryForm);
    watcher.waitUntilPainted(&shownWindow(kMainForm));
    deleteDeferred();
}

}  // namespace bench
