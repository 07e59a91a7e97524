#pragma once

#include <cstdint>
#include <functional>
#include <span>

class QWidget;

// The main form and a secondary form written by hand in Qt, widget for widget
// and pixel for pixel as the run time builds them from their descriptions, with
// nothing read: the floor that building from a description is measured against.
// Each call builds a new window, places it centred, shows it and focuses its
// first button, as the run time does; the caller owns the window.
namespace bench::hand {

// `onOpenFrm1` runs when "Uradi nesto (Form1)" is clicked; the other two buttons do nothing.
QWidget* openMainForm(std::span<const std::uint8_t> logo, std::function<void()> onOpenFrm1 = {});

// `onClose` runs for each request to close the window, which then stays open until
// the handler discards it; with no handler the window closes as usual.
QWidget* openSecondaryForm(std::span<const std::uint8_t> logo, std::function<void(QWidget&)> onClose = {});

}  // namespace bench::hand
