#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QMargins>
#include <QWidget>

#include "runtime/backend/Backend.h"

class QCloseEvent;
class QEvent;

namespace rt::qt {

// The top-level window of one form: a normal sizable window with no owner. It
// places itself and gives the focus when shown, and hands every close request to
// its owner instead of closing by itself.
class FormWindow final : public QWidget {
public:
    // Called for each close request; returns true to let the window close.
    using CloseHandler = std::function<bool()>;

    FormWindow(const WindowSpec& spec, CloseHandler onClose);

    // Controls that take the focus, visited by Tab in ascending tab place.
    void addFocusable(QWidget* control, int tabPlace);

    // Places the window as it was asked to be placed, orders the tab chain, shows the
    // window and focuses the focusable control with the lowest tab place.
    void showPlaced();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void centreOnScreen();
    QMargins frameMargins() const;
    void orderTabChain();
    QWidget* firstFocusable() const;

    Placement placement_;
    CloseHandler onClose_;
    std::vector<std::pair<int, QWidget*>> focusables_;  // in the order added
    // The frame that the last centring assumed; a window manager adds its frame
    // after the window is shown, and then the window is centred again.
    QMargins centredWithFrame_;
    bool centred_ = false;
};

}  // namespace rt::qt
