#pragma once

#include <QString>

class QWidget;

// What the benchmarks do as the user of a program, the same for every program.
namespace bench {

// The shown top-level window whose object name is `name` (a form's name); ends
// the process when there is none.
QWidget& shownWindow(const QString& name);

// Clicks the button with this caption on the shown window `window`.
void pressButton(const QString& window, const QString& caption);

// Asks the shown window to close, as the window manager's close box does.
void closeWindow(const QString& window);

// How a window goes when its form is unloaded: hidden now, deleted by the event loop.
void discardWindow(QWidget* window);

}  // namespace bench
