#include "bench/PaintWatcher.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace bench {

namespace {

// An offscreen window is exposed and painted by the first pass of the event loop
// after show(); many passes without a paint mean that something is wrong.
constexpr int kMostPasses = 10000;

}  // namespace

PaintWatcher::PaintWatcher() { QCoreApplication::instance()->installEventFilter(this); }

PaintWatcher::~PaintWatcher() { QCoreApplication::instance()->removeEventFilter(this); }

void PaintWatcher::waitUntilPainted(const QWidget* window) {
    for (int pass = 0; pass < kMostPasses; ++pass) {
        if (std::find(painted_.begin(), painted_.end(), window) != painted_.end()) return;
        QCoreApplication::processEvents();
    }
    std::fprintf(stderr, "bench: the window %s was never painted\n",
                 window ? qPrintable(window->objectName()) : "(none)");
    std::exit(1);
}

bool PaintWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        painted_.push_back(watched);
    return false;
}

void deleteDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace bench
