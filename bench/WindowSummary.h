#pragma once

#include <QString>

class QWidget;

namespace bench {

// What a user could tell apart in a shown window, one line per control in the
// order of their places: title, client size, each control's kind, rectangle,
// text, font, alignment and picture (its size and a digest of its pixels), the
// tab chain and the focused control.
// Two contenders build "the same window" when their summaries are equal.
QString summariseWindow(const QWidget& window);

}  // namespace bench
