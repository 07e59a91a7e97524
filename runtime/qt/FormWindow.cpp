#include "runtime/qt/FormWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QEvent>
#include <QScreen>
#include <QString>

namespace rt::qt {

FormWindow::FormWindow(const WindowSpec& spec, CloseHandler onClose)
    : placement_(spec.placement), onClose_(std::move(onClose)) {
    connect(&placingCheck_, &QTimer::timeout, this, &FormWindow::keepCentred);
    const QString formName = QString::fromLatin1(spec.formName.data(), static_cast<qsizetype>(spec.formName.size()));
    setWindowTitle(QString::fromLatin1(spec.title.data(), static_cast<qsizetype>(spec.title.size())));
    setObjectName(formName);
    setWindowRole(formName);
    resize(spec.clientWidth, spec.clientHeight);
}

void FormWindow::addFocusable(QWidget* control, int tabPlace) { focusables_.emplace_back(tabPlace, control); }

namespace {
constexpr int kPlacingCheckMs = 50;
constexpr qint64 kPlacingLimitMs = 1500;
}  // namespace

void FormWindow::showPlaced() {
    orderTabChain();
    if (placement_ == Placement::CentreScreen) {
        create();  // a platform window that knows its frame, where the platform tells it before showing
        centreOnScreen();
        placing_ = true;
        placingFor_.start();
        placingCheck_.start(kPlacingCheckMs);
    }
    show();
    keepCentred();
    if (QWidget* first = firstFocusable()) first->setFocus(Qt::ActiveWindowFocusReason);
    activateWindow();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (onClose_ && onClose_())
        event->accept();
    else
        event->ignore();
}

bool FormWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Paint:
        case QEvent::WindowActivate:
            keepCentred();
            break;
        default:
            break;
    }
    return handled;
}

void FormWindow::keepCentred() {
    if (!placing_ || !isVisible()) return;
    if (placingFor_.elapsed() > kPlacingLimitMs) {
        placing_ = false;
        placingCheck_.stop();
        return;
    }
    if (!isCentred()) {
        centreOnScreen();
    } else if (!frameMargins().isNull()) {
        placing_ = false;  // centred inside the frame it will keep: placed
        placingCheck_.stop();
    }
}

// move() places the frame of a top-level window, so the frame is what is centred.
QRect FormWindow::centredFrame() const {
    const QRect available = screen()->availableGeometry();
    QRect frame(QPoint(), frameGeometry().size());
    frame.moveCenter(available.center());
    return frame;
}

bool FormWindow::isCentred() const { return frameGeometry().topLeft() == centredFrame().topLeft(); }

void FormWindow::centreOnScreen() { move(centredFrame().topLeft()); }

QMargins FormWindow::frameMargins() const {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void FormWindow::orderTabChain() {
    std::stable_sort(focusables_.begin(), focusables_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focusables_.size(); ++i)
        QWidget::setTabOrder(focusables_[i - 1].second, focusables_[i].second);
}

QWidget* FormWindow::firstFocusable() const { return focusables_.empty() ? nullptr : focusables_.front().second; }

}  // namespace rt::qt
