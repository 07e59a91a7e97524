#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QMargins>
#include <QPoint>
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

    // lastFrame is the back end's: the frame that the window system gave the last
    // window placed, read and updated by each window it places.
    FormWindow(const WindowSpec& spec, CloseHandler onClose, QMargins& lastFrame);

    // Controls that take the focus, visited by Tab in ascending tab place (of one place, in the order added).
    void addFocusable(QWidget* control, int tabPlace);

    // Places the window as it was asked to be placed, orders the tab chain, shows the
    // window and focuses the focusable control with the lowest tab place.
    void showPlaced();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPoint centredClientPosition(const QMargins& frame) const;
    void askForPlace(const QPoint& clientPosition);
    void keepPlacing();
    void orderTabChain();
    QWidget* firstFocusable() const;

    Placement placement_;
    CloseHandler onClose_;
    QMargins& lastFrame_;
    std::vector<std::pair<int, QWidget*>> focusables_;  // in tab order; of one place, in the order added
    // While the window is being placed: the client position last asked for. The
    // window is shown there with the frame the last window got; once it is on
    // the screen, the frame it has now is known and the place is asked again if
    // that frame differs. Then the place is the user's. A move that the window
    // did not ask for ends the placing at once if the window is on the screen;
    // before that nobody can have moved it, and a window manager that placed it
    // by its own rules is asked again.
    std::optional<QPoint> askedPlace_;
};

}  // namespace rt::qt
