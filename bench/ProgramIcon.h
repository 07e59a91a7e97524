#pragma once

#include <QIcon>

namespace bench {

// The application icon as a hand-written Qt program holds it: decoded once, at
// its first use, and shared by every window after that.
const QIcon& programIcon();

}  // namespace bench
