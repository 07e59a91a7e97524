#pragma once

#include <QByteArray>
#include <QUiLoader>

class QWidget;

namespace bench {

// The main form through Qt's own run-time form loader, as its users write it:
// each open() parses the form's .ui text anew, as the run time reads its
// description anew at each load; the .ui names the logo in a compiled Qt
// resource, which Qt's pixmap cache keeps decoded as it comes. It then sets the
// program's icon as the hand-written window does and shows the window as the
// run time does.
class UiFormLoader {
public:
    UiFormLoader();

    QWidget* open();

private:
    QUiLoader loader_;  // made once: its constructor looks for designer plugins
    QByteArray ui_;
};

}  // namespace bench
