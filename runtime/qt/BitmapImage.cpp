#include "runtime/qt/BitmapImage.h"

#include <cstdlib>

#include "runtime/format/BitmapFile.h"

namespace rt::qt {

namespace {

std::int32_t int32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                     static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

// Where the width and the height stand in the file: the information header's second and third fields.
constexpr std::size_t kWidthOffset = format::kBitmapFileHeaderSize + 4;
constexpr std::size_t kHeightOffset = format::kBitmapFileHeaderSize + 8;

}  // namespace

QImage imageOfBitmapFile(std::span<const std::uint8_t> file) {
    if (format::checkBitmapFile(file)) return {};
    const int width = int32At(file, kWidthOffset);
    const std::int32_t height = int32At(file, kHeightOffset);
    const bool bottomUp = height > 0;  // the usual order: the bottom row is stored first
    const int rows = static_cast<int>(std::abs(std::int64_t{height}));
    const auto stride = static_cast<std::size_t>(format::bitmapRowStride(static_cast<std::uint32_t>(width)));
    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull()) return {};  // too large to hold
    const std::uint8_t* pixels = file.data() + format::kBitmapPixelOffset;
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* in = pixels + stride * static_cast<std::size_t>(bottomUp ? rows - 1 - y : y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);  // stored blue, green, red
    }
    return image;
}

}  // namespace rt::qt
