#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QMargins>
#include <QWidget>

#include "runtime/backend/Backend.h"

class QCloseEvent;
class QEvent;
class QTimerEvent;

namespace rt::qt {

// The top-level window of one form: a normal sizable window with no owner. It
// places itself and gives the focus when shown, and hands every close request to
// its owner instead of closing by itself.
class FormWindow final : public QWidget {
public:
    // Called for each close request; returns true to let the window close.
    using CloseHandler = std::function<bool()>;

    FormWindow(const WindowSpec& spec, CloseHandler onClose);

    // Controls that take the focus, visited by Tab in ascending tab place (of one place, in the order added).
    void addFocusable(QWidget* control, int tabPlace);

    // Places the window as it was asked to be placed, orders the tab chain, shows the
    // window and focuses the focusable control with the lowest tab place.
    void showPlaced();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QMargins expectedFrame() const;
    QPoint centredClientPosition() const;
    void centreOnScreen();
    bool isCentred() const;
    void keepCentred(bool tick);
    void stopPlacing();
    QMargins frameMargins() const;
    void orderTabChain();
    QWidget* firstFocusable() const;

    Placement placement_;
    CloseHandler onClose_;
    std::vector<std::pair<int, QWidget*>> focusables_;  // in tab order; of one place, in the order added
    // A window manager frames and places the window after it is shown, in steps
    // whose events may come in any order or not at all. Until the window has stood
    // centred inside a frame for a few timer ticks (or a short while has passed),
    // every geometry event and the timer put it back in the centre; after that it
    // is the user's to move. A basic timer, not a QTimer: a window is built at
    // every load, and a QTimer is one more object to make, connect and destroy.
    bool placing_ = false;
    int settledTicks_ = 0;
    QBasicTimer placingCheck_;
    QElapsedTimer placingFor_;
};

}  // namespace rt::qt
