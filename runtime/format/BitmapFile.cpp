/*
 * Builds the 54 header bytes of an uncompressed 24-bit bitmap, and checks the headers of a
 * finished bitmap file field by field in their stored order. Both directions use the same
 * constants and the same row stride, so the check expects the sizes that the builder fills in. The
 * check stops at the first field that breaks a rule and returns that field's offset with a
 * sentence about it. Its opening length test is what allows the header fields to be read without a
 * test for each.
 */
#include "runtime/format/BitmapFile.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/format/ByteCursor.h"
#include "runtime/format/FormatText.h"

namespace rt::format {

namespace {

// The fields of the two headers, in their stored order.
struct Headers {
    std::span<const std::uint8_t> type;
    std::uint32_t fileSize;
    std::uint16_t reserved1, reserved2;
    std::uint32_t pixelOffset, infoSize;
    std::int32_t width, height;
    std::uint16_t planes, bitsPerPixel;
    std::uint32_t compression, imageSize;
};

Headers readHeaders(ByteCursor& cursor) {  // the caller has checked that both headers are there
    Headers h{};
    // The cursor moves on with each read, so these lines must keep the stored order and widths of
    // the fields. They take 38 of the 54 bytes; the last 16 are not looked at.
    h.type = *cursor.bytes(2);
    h.fileSize = *cursor.read<std::uint32_t>();
    h.reserved1 = *cursor.read<std::uint16_t>();
    h.reserved2 = *cursor.read<std::uint16_t>();
    h.pixelOffset = *cursor.read<std::uint32_t>();
    h.infoSize = *cursor.read<std::uint32_t>();
    h.width = *cursor.read<std::int32_t>();
    h.height = *cursor.read<std::int32_t>();
    h.planes = *cursor.read<std::uint16_t>();
    h.bitsPerPixel = *cursor.read<std::uint16_t>();
    h.compression = *cursor.read<std::uint32_t>();
    h.imageSize = *cursor.read<std::uint32_t>();
    return h;
}

BitmapFault fault(std::size_t offset, std::string rule) { return {offset, std::move(rule)}; }

}  // namespace

std::array<std::uint8_t, kBitmapPixelOffset> bitmapHeaders(std::uint32_t width, std::int32_t height) {
    // The height is widened before `abs` because -2147483648 has no positive counterpart in 32
    // bits. With width 3 and height 2 a row takes (9 + 3) / 4 * 4 = 12 bytes, the image 24 and the
    // whole file 78.
    const auto imageSize = static_cast<std::uint32_t>(bitmapRowStride(width) * static_cast<std::uint64_t>(std::abs(std::int64_t{height})));
    std::array<std::uint8_t, kBitmapPixelOffset> headers{};
    std::size_t at = 0;
    auto put = [&](std::uint32_t value, std::size_t bytes) {
        // Lowest byte first, `at` moving on with each: 78 in four bytes is stored as 4e 00 00 00.
        for (std::size_t i = 0; i < bytes; ++i) headers[at++] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    put(kBitmapType[0], 1);
    put(kBitmapType[1], 1);
    put(kBitmapPixelOffset + imageSize, 4);
    put(0, 4);  // both reserved fields
    put(kBitmapPixelOffset, 4);
    put(kBitmapInfoHeaderSize, 4);
    put(width, 4);
    // The cast keeps the two's complement bits: -2 is stored as fe ff ff ff, which the signed read
    // in `readHeaders` turns back into -2.
    put(static_cast<std::uint32_t>(height), 4);
    put(kBitmapPlanes, 2);
    put(kBitmapBitsPerPixel, 2);
    put(kBitmapCompressionNone, 4);
    put(imageSize, 4);
    return headers;  // resolutions, colours used and important colours stay 0
}

std::optional<BitmapFault> checkBitmapFile(std::span<const std::uint8_t> file) {
    if (file.size() < kBitmapPixelOffset)
        return fault(0, "bitmap file of " + byteCount(file.size()) + " is shorter than its two headers (" +
                            byteCount(kBitmapPixelOffset) + ")");
    ByteCursor cursor(file);
    const Headers h = readHeaders(cursor);
    if (!std::ranges::equal(h.type, kBitmapType)) return fault(0, "bitmap type is not \"BM\"");
    if (h.fileSize != file.size())
        return fault(2, "bitmap file size " + grouped(h.fileSize) + " is not the file's length " + grouped(file.size()));
    if (h.reserved1 != 0) return fault(6, "bitmap reserved field 1 is not zero");
    if (h.reserved2 != 0) return fault(8, "bitmap reserved field 2 is not zero");
    if (h.pixelOffset != kBitmapPixelOffset)
        return fault(10, "bitmap pixel offset " + grouped(h.pixelOffset) + " is not 54");
    if (h.infoSize != kBitmapInfoHeaderSize)
        return fault(14, "bitmap information header size " + grouped(h.infoSize) + " is not 40");
    if (h.width <= 0) return fault(18, "bitmap width " + std::to_string(h.width) + " is not positive");
    if (h.height == 0) return fault(22, "bitmap height is zero");
    if (h.planes != kBitmapPlanes) return fault(26, "bitmap plane count " + std::to_string(h.planes) + " is not 1");
    if (h.bitsPerPixel != kBitmapBitsPerPixel)
        return fault(28, "bitmap bits per pixel " + std::to_string(h.bitsPerPixel) + " is not 24");
    if (h.compression != kBitmapCompressionNone)
        return fault(30, "bitmap compression " + std::to_string(h.compression) + " is not 0 (none)");

    // At most 2^31 rows of at most about 6.4e9 bytes: the product fits in 64 bits.
    const auto rows = static_cast<std::uint64_t>(std::abs(std::int64_t{h.height}));
    // The width was found positive above, so the cast keeps its value. The product stays in 64
    // bits: one too large for the 32-bit size field then differs from it and is refused, where a
    // cut-down product might match by chance.
    const std::uint64_t expected = rows * bitmapRowStride(static_cast<std::uint32_t>(h.width));
    if (h.imageSize != expected)
        return fault(34, "bitmap image size " + grouped(h.imageSize) + " is not rows x stride (" + grouped(expected) + ")");
    // The subtraction cannot wrap, since a file shorter than its headers was refused at the top.
    if (h.imageSize > file.size() - kBitmapPixelOffset)
        return fault(34, "bitmap image size " + grouped(h.imageSize) + " runs past the end of the file (" +
                             byteCount(file.size()) + ")");
    return std::nullopt;
}

}  // namespace rt::format
