#pragma once

#include <cstdint>
#include <vector>

namespace rt::qt::test {

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    bool operator==(const Rgb&) const = default;
};

// The colour of each pixel of the test picture: no two neighbours alike and not
// symmetric, so a flipped, shifted or scaled picture shows.
Rgb testPixel(int x, int y);

// A 24-bit bottom-up Windows bitmap file of testPixel, rows padded to four bytes.
std::vector<std::uint8_t> makeTestBitmap(int width, int height);

}  // namespace rt::qt::test
