#include "runtime/qt/FormWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QEvent>
#include <QScreen>
#include <QString>
#include <QTimerEvent>

namespace rt::qt {

FormWindow::FormWindow(const WindowSpec& spec, CloseHandler onClose)
    : placement_(spec.placement), onClose_(std::move(onClose)) {
    const QString formName = QString::fromLatin1(spec.formName.data(), static_cast<qsizetype>(spec.formName.size()));
    setWindowTitle(QString::fromLatin1(spec.title.data(), static_cast<qsizetype>(spec.title.size())));
    setObjectName(formName);
    setWindowRole(formName);
    resize(spec.clientWidth, spec.clientHeight);
}

// Kept in tab order as they come, after those of the same place: no sort at show.
void FormWindow::addFocusable(QWidget* control, int tabPlace) {
    const auto after = std::ranges::upper_bound(focusables_, tabPlace, {}, &std::pair<int, QWidget*>::first);
    focusables_.emplace(after, tabPlace, control);
}

namespace {
constexpr int kPlacingCheckMs = 50;
constexpr int kSettledTicks = 3;
constexpr qint64 kPlacingLimitMs = 3000;
}  // namespace

void FormWindow::showPlaced() {
    orderTabChain();
    if (placement_ == Placement::CentreScreen) {
        create();  // a platform window that knows its frame, where the platform tells it before showing
        centreOnScreen();
        placing_ = true;
        settledTicks_ = 0;
        placingFor_.start();
        placingCheck_.start(kPlacingCheckMs, this);
    }
    show();
    keepCentred(false);
    if (QWidget* first = firstFocusable()) first->setFocus(Qt::ActiveWindowFocusReason);
    activateWindow();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (onClose_ && onClose_())
        event->accept();
    else
        event->ignore();
}

void FormWindow::timerEvent(QTimerEvent* event) {
    if (event->timerId() == placingCheck_.timerId())
        keepCentred(true);
    else
        QWidget::timerEvent(event);
}

bool FormWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Paint:
        case QEvent::WindowActivate:
            keepCentred(false);
            break;
        default:
            break;
    }
    return handled;
}

// From an event: put the window back if it is off the centre. From the timer:
// also count how long it has stood centred inside a frame, and end the placing
// once that has lasted, since right after a move Qt reports the asked-for place
// and the window system's own word on it can come later.
void FormWindow::keepCentred(bool tick) {
    if (!placing_ || !isVisible()) return;
    if (placingFor_.elapsed() > kPlacingLimitMs) {
        stopPlacing();
    } else if (!isCentred()) {
        centreOnScreen();
        settledTicks_ = 0;
    } else if (tick && !frameMargins().isNull() && ++settledTicks_ >= kSettledTicks) {
        stopPlacing();  // centred inside the frame it keeps: placed
    }
}

void FormWindow::stopPlacing() {
    placing_ = false;
    placingCheck_.stop();
}

// move() places the frame of a top-level window, so the frame is what is centred.
// The frame this window has, or, while the window manager has not framed it yet,
// the frame it gave the last window: every window here gets the same kind.
QMargins FormWindow::expectedFrame() const {
    static QMargins lastSeen;
    const QMargins now = frameMargins();
    if (!now.isNull()) lastSeen = now;
    return now.isNull() ? lastSeen : now;
}

// Where the client area goes so that the frame around it is centred on the screen.
QPoint FormWindow::centredClientPosition() const {
    const QMargins frame = expectedFrame();
    QRect outer(QPoint(), size().grownBy(frame));
    outer.moveCenter(screen()->availableGeometry().center());
    return outer.topLeft() + QPoint(frame.left(), frame.top());
}

bool FormWindow::isCentred() const { return geometry().topLeft() == centredClientPosition(); }

// The client's own place is asked for, not the frame's: a window manager honours
// that the same way whether or not it has framed the window yet.
void FormWindow::centreOnScreen() { setGeometry(QRect(centredClientPosition(), size())); }

QMargins FormWindow::frameMargins() const {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void FormWindow::orderTabChain() {
    for (std::size_t i = 1; i < focusables_.size(); ++i)
        QWidget::setTabOrder(focusables_[i - 1].second, focusables_[i].second);
}

QWidget* FormWindow::firstFocusable() const { return focusables_.empty() ? nullptr : focusables_.front().second; }

}  // namespace rt::qt
