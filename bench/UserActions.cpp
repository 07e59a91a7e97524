/*
 * Acts on a program's windows as a user would, looking them up by object name among the visible
 * top-level ones; a window or button that is not found ends the process.
 */
#include "bench/UserActions.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QPushButton>
#include <QWidget>

namespace bench {

namespace {

[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "bench: %s\n", qPrintable(what));
    std::exit(1);
}

}  // namespace

QWidget& shownWindow(const QString& name) {
    // The visibility test skips a discarded window that still awaits deletion under the same name.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() == name) return *window;
    fail(QStringLiteral("no window of %1 is shown").arg(name));
}

void pressButton(const QString& window, const QString& caption) {
    for (QPushButton* button : shownWindow(window).findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            button->click();
            // Returns at once, since the click's handler may have discarded the window that owns
            // these buttons.
            return;
        }
    }
    fail(QStringLiteral("the window %1 has no button \"%2\"").arg(window, caption));
}

void closeWindow(const QString& window) { shownWindow(window).close(); }

void discardWindow(QWidget* window) {
    window->hide();
    // Deferred because a window may be discarded from within its own button's click or its own
    // close request, and must outlive that handler.
    window->deleteLater();
}

}  // namespace bench
