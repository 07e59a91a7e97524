/*
 * Computes a picture from a formula and writes it out as an uncompressed 24-bit bitmap file. Tests
 * compare decoded pixels with testPixel, the same function that makeTestBitmap stores, so a change
 * of the formula reaches both sides at once.
 */
#include "tests/qt/TestBitmap.h"

namespace rt::qt::test {

namespace {

// Low byte first: 54 in four bytes becomes 36 00 00 00 in hexadecimal.
void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

// Values wrap at 256 through the casts. Pixel (10, 2) is 30, 11, 241; at x = 100 red is 300 - 256
// = 44.
Rgb testPixel(int x, int y) {
    return {static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 5 + x / 7),
            static_cast<std::uint8_t>(255 - (x + 2 * y))};
}

// Width and height must be positive, as both are cast to unsigned for the sizes.
std::vector<std::uint8_t> makeTestBitmap(int width, int height) {
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(height);
    std::vector<std::uint8_t> file{'B', 'M'};
    // The whole file's size, for example 54 + 1152 * 124 = 142902 for 383 by 124.
    putLittleEndian(file, 54 + pixelBytes, 4);
    putLittleEndian(file, 0, 4);   // reserved
    putLittleEndian(file, 54, 4);  // pixel rows
    // The size of the information header, which with the 14 bytes of file header makes the 54
    // above.
    putLittleEndian(file, 40, 4);
    putLittleEndian(file, static_cast<std::uint32_t>(width), 4);
    putLittleEndian(file, static_cast<std::uint32_t>(height), 4);  // positive: bottom row first
    putLittleEndian(file, 1, 2);
    putLittleEndian(file, 24, 2);
    putLittleEndian(file, 0, 4);  // no compression
    putLittleEndian(file, pixelBytes, 4);
    for (int i = 0; i < 4; ++i) putLittleEndian(file, 0, 4);  // resolutions, colours used and important
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgb pixel = testPixel(x, y);
            // The format stores blue first.
            file.insert(file.end(), {pixel.blue, pixel.green, pixel.red});
        }
        // Fills the row up to the stride: one byte for width 5, none for width 4.
        file.resize(file.size() + (stride - static_cast<std::uint32_t>(width) * 3), 0);
    }
    return file;
}

}  // namespace rt::qt::test
