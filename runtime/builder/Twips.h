#pragma once

#include <cstdint>

#include "runtime/backend/Backend.h"
#include "runtime/format/FormDescription.h"

namespace rt::builder {

inline constexpr int kTwipsPerInch = 1440;

// Rounds to the nearest pixel, halves away from zero: at 96 dots an inch every
// multiple of 15 twips is a whole pixel, and other resolutions lose at most half a pixel.
int twipsToPixels(std::int32_t twips, int dpi);

// Each of the four values converted on its own, so a size does not depend on the position.
PixelRect twipsToPixels(const format::Rect& rect, int dpi);

}  // namespace rt::builder
