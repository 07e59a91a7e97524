#include "bench/WindowShowing.h"

#include <QScreen>
#include <QWidget>

namespace bench {

void showCentred(QWidget& window, QWidget* firstFocus) {
    window.winId();  // made now, it knows its screen and, where the platform tells it, its frame
    QRect frame(QPoint(), window.frameGeometry().size());
    frame.moveCenter(window.screen()->availableGeometry().center());
    window.move(frame.topLeft());
    window.show();
    if (firstFocus) firstFocus->setFocus(Qt::ActiveWindowFocusReason);
    window.activateWindow();
}

}  // namespace bench
