#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The one kind of picture file a description carries: an uncompressed 24-bit Windows
// bitmap with a 14-byte file header, a 40-byte information header, no colour table.
namespace rt::format {

inline constexpr std::array<std::uint8_t, 2> kBitmapType = {'B', 'M'};
inline constexpr std::size_t kBitmapFileHeaderSize = 14;
inline constexpr std::uint32_t kBitmapInfoHeaderSize = 40;
inline constexpr std::uint32_t kBitmapPixelOffset = kBitmapFileHeaderSize + kBitmapInfoHeaderSize;
inline constexpr std::uint16_t kBitmapPlanes = 1;
inline constexpr std::uint16_t kBitmapBitsPerPixel = 24;
inline constexpr std::uint32_t kBitmapCompressionNone = 0;

// Bytes of one pixel row: three a pixel, padded up to a multiple of four.
constexpr std::uint64_t bitmapRowStride(std::uint32_t width) { return (std::uint64_t{width} * 3 + 3) / 4 * 4; }

// Both headers of a width x height bitmap (bottom-up when height > 0), sizes filled in;
// the pixel rows, stride bytes each, follow them in the file.
std::array<std::uint8_t, kBitmapPixelOffset> bitmapHeaders(std::uint32_t width, std::int32_t height);

struct BitmapFault {
    std::size_t offset = 0;  // in the bitmap file
    std::string rule;
};

// Checks both headers of a bitmap file against the file's own length; nullopt when they hold.
std::optional<BitmapFault> checkBitmapFile(std::span<const std::uint8_t> file);

}  // namespace rt::format
