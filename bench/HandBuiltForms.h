#pragma once

#include <functional>

class QPixmap;
class QWidget;

// The main form and a secondary form written by hand in Qt, widget for widget
// and pixel for pixel as the run time builds them from their descriptions, with
// nothing read: the floor that building from a description is measured against.
// The logo is the pixmap that the program holds (see HeldLogo). Each open call
// builds a new window, places it centred, shows it and focuses its first button,
// as the run time does; the caller owns the window.
namespace bench::hand {

// A window built and still hidden, and the control that takes the focus when it is shown.
struct BuiltWindow {
    QWidget* window = nullptr;
    QWidget* firstFocus = nullptr;
};

// `onOpenFrm1` runs when "Uradi nesto (Form1)" is clicked; the other two buttons do nothing.
BuiltWindow buildMainForm(const QPixmap& logo, std::function<void()> onOpenFrm1 = {});
QWidget* openMainForm(const QPixmap& logo, std::function<void()> onOpenFrm1 = {});

// `onClose` runs for each request to close the window, which then stays open until
// the handler discards it; with no handler the window closes as usual.
QWidget* openSecondaryForm(const QPixmap& logo, std::function<void(QWidget&)> onClose = {});

}  // namespace bench::hand
