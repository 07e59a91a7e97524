#pragma once

#include <cstdint>
#include <string_view>

#include "Shapes.h"

// A small geometric font of the letters the logo needs, drawn from boxes, slanted
// strokes and elliptic arcs. All sizes are in shape units (1/16 pixel).
namespace logo {

struct FontMetrics {
    std::int64_t capHeight;
    std::int64_t xHeight;
    std::int64_t stroke;    // thickness of upright and level strokes
    std::int64_t slant;     // about the level width of a slanted stroke, for placing its ends
    std::int64_t tracking;  // space between letters
};

// The shape of `text` with its first letter's left edge at `left` and all letters on `baseline`.
Shape drawText(std::string_view text, std::int64_t left, std::int64_t baseline, const FontMetrics& metrics);

// The width that drawText gives `text`, without tracking after the last letter.
std::int64_t textWidth(std::string_view text, const FontMetrics& metrics);

}  // namespace logo
