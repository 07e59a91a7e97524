#pragma once

#include <QPixmap>

namespace bench {

// The logo as a hand-written Qt program holds it: decoded once, from the stored
// bitmap bytes, at its first use, and shared by every window after that.
const QPixmap& heldLogo();

}  // namespace bench
