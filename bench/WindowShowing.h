#pragma once

class QWidget;

namespace bench {

// Shows a top-level window centred on its screen's work area, gives the focus to
// `firstFocus` (if any) and activates the window: what the run time does for a
// form that opens centred, written the way a hand-written Qt program would.
void showCentred(QWidget& window, QWidget* firstFocus);

}  // namespace bench
