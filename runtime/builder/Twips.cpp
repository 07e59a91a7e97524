/*
 * Scales twips to pixels in integer arithmetic.
 */
#include "runtime/builder/Twips.h"

namespace rt::builder {

int twipsToPixels(std::int32_t twips, int dpi) {
    // 64 bits, because a large twip count times the resolution can overflow 32.
    const std::int64_t scaled = static_cast<std::int64_t>(twips) * dpi;
    // Division drops the fraction, so half a divisor is added away from zero first: -8 twips at 96
    // dpi give -768 - 720 = -1488, then -1.
    const std::int64_t half = scaled < 0 ? -kTwipsPerInch / 2 : kTwipsPerInch / 2;
    return static_cast<int>((scaled + half) / kTwipsPerInch);
}

PixelRect twipsToPixels(const format::Rect& rect, int dpi) {
    return {twipsToPixels(rect.left, dpi), twipsToPixels(rect.top, dpi), twipsToPixels(rect.width, dpi),
            twipsToPixels(rect.height, dpi)};
}

}  // namespace rt::builder
