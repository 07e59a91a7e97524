#pragma once

#include <cstdint>
#include <span>

#include <QByteArray>
#include <QUiLoader>

class QWidget;

namespace bench {

// The main form through Qt's own run-time form loader: each open() parses the
// form's .ui text anew, as the run time reads its description anew at each load,
// then sets the logo from the given bitmap bytes (a .ui file names a picture by
// path and Qt's pixmap cache would keep it decoded, which the other contenders do
// not get) and the program's icon as the hand-written window does, and shows the
// window as the run time does.
class UiFormLoader {
public:
    UiFormLoader();

    QWidget* open(std::span<const std::uint8_t> logo);

private:
    QUiLoader loader_;  // made once: its constructor looks for designer plugins
    QByteArray ui_;
};

}  // namespace bench
