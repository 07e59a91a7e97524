/*
 * Turns a picture of palette indexes into the bytes of one icon image. The header and palette go
 * out first, then the picture is walked twice, once for colours and once for the mask. Both walks
 * fill a row of one value a pixel and leave packing and padding to writeRow, so the sizes declared
 * in the header and the rows written rest on the same rowBytes.
 */
#include "IconImage.h"

#include <span>

#include "ByteWriter.h"
#include "Palette.h"

namespace make_resources {

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;

// Rounds the bits of a row up to whole 32-bit words: 32 pixels at 4 bits take 16 bytes, at 1 bit 4
// bytes, and 33 pixels at 1 bit take 8.
int rowBytes(int width, int bitCount) { return (width * bitCount + 31) / 32 * 4; }

template <std::size_t N>
void writePalette(ByteWriter& out, const std::array<PaletteColour, N>& palette) {
    for (const PaletteColour& colour : palette) {
        // A stored palette entry runs blue, green, red and a zero byte, the reverse of
        // PaletteColour's order.
        out.u8(colour.blue);
        out.u8(colour.green);
        out.u8(colour.red);
        out.u8(0);
    }
}

std::uint8_t transparentColour(int bitCount) { return bitCount == 1 ? 1 : 0; }

// Packs one row of values of bitCount bits each, leftmost pixel in the highest bits.
void writeRow(ByteWriter& out, std::span<const std::uint8_t> values, int bitCount) {
    const int bytes = rowBytes(static_cast<int>(values.size()), bitCount);
    const int perByte = 8 / bitCount;
    for (int b = 0; b < bytes; ++b) {
        std::uint8_t packed = 0;
        for (int k = 0; k < perByte; ++k) {
            const std::size_t column = static_cast<std::size_t>(b * perByte + k);
            // Columns past the picture's width count as 0, which fills both a partly used last
            // byte and the padding.
            const std::uint8_t value = column < values.size() ? values[column] : 0;
            // At 4 bits the shifts are 4 then 0, so indexes 14 and 15 pack to 0xEF; at 1 bit they
            // run from 7 down to 0. A value wider than bitCount bits would spill into its
            // neighbour.
            packed = static_cast<std::uint8_t>(packed | value << (8 - bitCount * (k + 1)));
        }
        out.u8(packed);
    }
}

void writeColourBitmap(ByteWriter& out, const IconPicture& picture) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(picture.width));
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x)
            row[static_cast<std::size_t>(x)] = picture.at(x, y).value_or(transparentColour(picture.bitCount));
        writeRow(out, row, picture.bitCount);
    }
}

void writeMask(ByteWriter& out, const IconPicture& picture) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(picture.width));
    for (int y = picture.height - 1; y >= 0; --y) {
        // This tests whether the pixel has a colour, not the colour's value, so black, index 0, is
        // still opaque.
        for (int x = 0; x < picture.width; ++x) row[static_cast<std::size_t>(x)] = picture.at(x, y) ? 0 : 1;
        writeRow(out, row, 1);
    }
}

}  // namespace

std::vector<std::uint8_t> encodeIconImage(const IconPicture& picture) {
    // Colour bitmap and mask together, without header or palette: 32 x 32 at 4 bits gives (16 + 4)
    // * 32 = 640.
    const int imageBytes = (rowBytes(picture.width, picture.bitCount) + rowBytes(picture.width, 1)) * picture.height;
    ByteWriter out;
    out.u32(kInfoHeaderSize);
    out.u32(static_cast<std::uint32_t>(picture.width));
    out.u32(static_cast<std::uint32_t>(picture.height * 2));
    out.u16(1);  // planes
    out.u16(static_cast<std::uint16_t>(picture.bitCount));
    out.u32(kBiRgb);
    out.u32(static_cast<std::uint32_t>(imageBytes));
    out.u32(0);  // pixels a metre, x
    out.u32(0);  // and y
    out.u32(0);  // colours used: all that the depth has
    out.u32(0);  // colours important: all
    // The header's zero for colours used promises a full palette, so its length must match the
    // depth: 2 or 16 entries.
    if (picture.bitCount == 1)
        writePalette(out, kPalette2);
    else
        writePalette(out, kPalette16);
    writeColourBitmap(out, picture);
    writeMask(out, picture);
    return out.take();
}

}  // namespace make_resources
