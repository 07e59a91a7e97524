/*
 * Paints shapes into a grid of pixels held row by row. A fill counts how many sample points of
 * each pixel lie inside the shape and blends the colour in by that share, so edges come out soft.
 * Each fill blends over what is already there, so the order of painting matters.
 */
#include "Canvas.h"

#include <algorithm>

namespace logo {

namespace {

constexpr int kSamples = 8;  // a side
constexpr int kSampleCount = kSamples * kSamples;
static_assert(kUnitsPerPixel == 2 * kSamples, "samples sit at the odd units of a pixel");

std::uint8_t mix(std::uint8_t from, std::uint8_t to, int weight, int total) {
    // Adding half of total rounds to the nearest: from 0 to 255 at 32 of 64 gives (8160 + 32) / 64
    // = 128.
    return static_cast<std::uint8_t>((from * (total - weight) + to * weight + total / 2) / total);
}

Rgb mix(Rgb from, Rgb to, int weight, int total) {
    return {mix(from.r, to.r, weight, total), mix(from.g, to.g, weight, total), mix(from.b, to.b, weight, total)};
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

void Canvas::verticalGradient(Rgb top, Rgb bottom) {
    // The divisor is at least 1, so a canvas one row high takes the top colour instead of dividing
    // by zero.
    for (int y = 0; y < height_; ++y)
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, width_,
                    mix(top, bottom, y, std::max(1, height_ - 1)));
}

void Canvas::fill(const Shape& shape, Rgb colour) {
    const PixelBounds bounds = boundsOf(shape);
    // Clipped to the canvas while still 64 bits wide, then narrowed; a shape wholly outside leaves
    // an empty range.
    const int x0 = static_cast<int>(std::max<std::int64_t>(bounds.left, 0));
    const int y0 = static_cast<int>(std::max<std::int64_t>(bounds.top, 0));
    const int x1 = static_cast<int>(std::min<std::int64_t>(bounds.right, width_));
    const int y1 = static_cast<int>(std::min<std::int64_t>(bounds.bottom, height_));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    covered += contains(shape, {px(x) + 2 * sx + 1, px(y) + 2 * sy + 1}) ? 1 : 0;
            Rgb& pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
            // With no sample covered the pixel keeps its exact value; with all 64 it becomes the
            // colour.
            pixel = mix(pixel, colour, covered, kSampleCount);
        }
    }
}

}  // namespace logo
