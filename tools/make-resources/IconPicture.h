#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace make_resources {

// One image of the application icon as drawn in its text source: a square of
// palette indexes, each pixel either a colour or transparent.
struct IconPicture {
    std::uint16_t resourceId = 0;
    int width = 0;
    int height = 0;
    int bitCount = 0;  // 1 or 4
    std::vector<std::optional<std::uint8_t>> pixels;  // row by row from the top; empty is transparent

    const std::optional<std::uint8_t>& at(int column, int row) const {
        return pixels[static_cast<std::size_t>(row * width + column)];
    }
};

}  // namespace make_resources
