#pragma once

#include <algorithm>

#include "runtime/backend/Backend.h"

namespace rt {

// Where a window's frame of the given size goes for Placement::CentreScreen:
// centred on the work area along each side where it fits; where it does not,
// its top or left edge at the work area's, so the title bar stays within reach.
constexpr PixelRect centredPlace(const PixelRect& workArea, int frameWidth, int frameHeight) {
    const auto start = [](int areaStart, int areaLength, int length) {
        return areaStart + std::max(0, (areaLength - length) / 2);
    };
    return {start(workArea.x, workArea.width, frameWidth), start(workArea.y, workArea.height, frameHeight), frameWidth,
            frameHeight};
}

}  // namespace rt
