#pragma once

#include "runtime/backend/Backend.h"

namespace rt::builder {

// Where a control record is built: the window that the form record made, and
// the resolution that turns twips into that back end's pixels.
struct BuildTarget {
    Backend& backend;
    WindowId window = kNoWindow;
    int dpi = 96;
};

}  // namespace rt::builder
