#pragma once

#include <QFont>

#include "runtime/backend/Backend.h"

namespace rt::qt {

// Qt 6 weights use the same 1 to 1000 scale as Windows (400 normal, 700 bold),
// so the weight passes through. Qt 6 has no character-set setting: glyphs are
// chosen by Unicode, and the texts are plain ASCII.
QFont qFontOf(const FontSpec& spec);

}  // namespace rt::qt
