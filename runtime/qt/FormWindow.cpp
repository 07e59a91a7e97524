#include "runtime/qt/FormWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QEvent>
#include <QScreen>
#include <QString>
#include <QWindow>

#include "runtime/backend/CentredPlace.h"

namespace rt::qt {

FormWindow::FormWindow(const WindowSpec& spec, CloseHandler onClose, QMargins& lastFrame)
    : placement_(spec.placement), onClose_(std::move(onClose)), lastFrame_(lastFrame) {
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

void FormWindow::showPlaced() {
    orderTabChain();
    if (placement_ == Placement::CentreScreen) {
        create();  // a platform window that knows its frame, where the platform tells it before showing
        const QMargins frame = windowHandle()->frameMargins();  // none until a window manager framed it
        askForPlace(centredClientPosition(frame.isNull() ? lastFrame_ : frame));
    }
    show();
    keepPlacing();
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
            keepPlacing();
            break;
        default:
            break;
    }
    return handled;
}

// Where the client area goes so that the frame around it is centred on the
// screen's work area, or kept with its title bar on it where it does not fit.
QPoint FormWindow::centredClientPosition(const QMargins& frame) const {
    const QRect work = screen()->availableGeometry();
    const QSize outer = size().grownBy(frame);
    const PixelRect place =
        centredPlace({work.x(), work.y(), work.width(), work.height()}, outer.width(), outer.height());
    return {place.x + frame.left(), place.y + frame.top()};
}

// The client's own place is asked for, not the frame's: a window manager honours
// that the same way whether or not it has framed the window yet.
void FormWindow::askForPlace(const QPoint& clientPosition) {
    askedPlace_ = clientPosition;
    setGeometry(QRect(clientPosition, size()));
}

// Called at each event that may tell of the window's place or frame.
void FormWindow::keepPlacing() {
    if (!askedPlace_ || !isVisible()) return;
    const QWindow* platformWindow = windowHandle();
    const bool onScreen = platformWindow != nullptr && platformWindow->isExposed();
    if (geometry().topLeft() != *askedPlace_) {
        if (onScreen)
            askedPlace_.reset();  // moved by the user or the window manager: theirs to place
        else
            askForPlace(*askedPlace_);  // placed by the window manager's own rules before anyone saw it
        return;
    }
    if (!onScreen) return;
    // On the screen: a window manager that frames windows has framed it by now,
    // and the window system reports the frame it has, or that it has none.
    const QMargins frame = platformWindow->frameMargins();
    lastFrame_ = frame;
    const QPoint wanted = centredClientPosition(frame);
    if (wanted != *askedPlace_) {
        askForPlace(wanted);
        return;
    }
    askedPlace_.reset();  // at the asked place in the frame it has: placed
}

void FormWindow::orderTabChain() {
    for (std::size_t i = 1; i < focusables_.size(); ++i)
        QWidget::setTabOrder(focusables_[i - 1].second, focusables_[i].second);
}

QWidget* FormWindow::firstFocusable() const { return focusables_.empty() ? nullptr : focusables_.front().second; }

}  // namespace rt::qt
