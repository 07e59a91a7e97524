#pragma once

#include <cstdint>
#include <vector>

#include "Shapes.h"

namespace logo {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

// A picture painted with anti-aliased shapes: each pixel is covered by 8 x 8 samples.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    // Each row in one colour, from `top` in the first row to `bottom` in the last.
    void verticalGradient(Rgb top, Rgb bottom);
    void fill(const Shape& shape, Rgb colour);

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

}  // namespace logo
