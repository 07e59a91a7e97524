/*
 * Decodes an icon file's palette bitmaps straight from its bytes into QImages. imagesOfIconFile
 * checks the directory and passes the offset and size in each entry to readImage, which checks the
 * bitmap against that range before it reads a pixel. The reads in Bytes check nothing themselves,
 * so a has() that covers them must come first. One image that cannot be read makes the whole
 * result empty, not just shorter.
 */
#include "runtime/qt/IconFile.h"

#include <algorithm>
#include <optional>

namespace rt::qt {

namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint16_t kTypeIcon = 1;

// Little-endian reads at offsets that has() has vouched for.
class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool has(std::size_t offset, std::size_t size) const {
        // Comparing with what is left after the offset, rather than adding offset and size, cannot
        // wrap round; the first test keeps the subtraction from going below zero.
        return offset <= bytes_.size() && size <= bytes_.size() - offset;
    }
    std::uint32_t u8(std::size_t at) const { return bytes_[at]; }
    std::uint32_t u16(std::size_t at) const { return u8(at) | u8(at + 1) << 8; }
    std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
    const std::uint8_t* at(std::size_t offset) const { return bytes_.data() + offset; }

private:
    std::span<const std::uint8_t> bytes_;
};

// Rows are padded to whole groups of 4 bytes. A row 10 pixels wide at 4 bits has 40 bits: (40 +
// 31) / 32 is 2, so it takes 8 bytes.
std::size_t rowStride(std::uint32_t width, std::uint32_t bits) { return (std::size_t{width} * bits + 31) / 32 * 4; }

bool bitSet(const std::uint8_t* row, std::uint32_t x) { return (row[x / 8] >> (7 - x % 8)) & 1; }

std::uint32_t colourIndex(const std::uint8_t* row, std::uint32_t x, std::uint32_t bits) {
    switch (bits) {
        case 1: return bitSet(row, x);
        // The left pixel of a pair is in the high half: of the byte 0xA3, an even x gets 10 and an
        // odd x gets 3.
        case 4: return x % 2 ? row[x / 2] & 0x0f : row[x / 2] >> 4;
        default: return row[x];
    }
}

struct IconImage {
    QImage image;
    std::uint32_t bits = 0;
};

// One image: an information header whose height counts the colour rows and the
// mask's, the palette, the colour rows, the mask rows; both bottom row first.
std::optional<IconImage> readImage(const Bytes& file, std::size_t offset, std::size_t size) {
    if (!file.has(offset, size) || size < kInfoHeaderSize || file.u32(offset) != kInfoHeaderSize) return std::nullopt;
    const std::uint32_t width = file.u32(offset + 4);
    const std::uint32_t height = file.u32(offset + 8) / 2;
    const std::uint32_t bits = file.u16(offset + 14);
    const std::uint32_t compression = file.u32(offset + 16);
    // A negative height, read here as unsigned, is far above 256 even when halved, so it is
    // refused too. The limits also keep the size sums below small.
    if (width == 0 || width > 256 || height == 0 || height > 256 || compression != 0) return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8) return std::nullopt;
    const std::uint32_t used = file.u32(offset + 32);
    // A count of zero, or one larger than the depth can index, stands for the full palette: 16
    // colours at 4 bits.
    const std::uint32_t colours = used != 0 && used <= (1u << bits) ? used : 1u << bits;
    const std::size_t palette = offset + kInfoHeaderSize;
    const std::size_t rows = palette + 4 * std::size_t{colours};
    const std::size_t mask = rows + rowStride(width, bits) * height;
    // The parts follow one another, so this one test of the mask's end covers every read in the
    // loops. A 32 by 32 image at 4 bits with 16 colours needs 40 + 64 + 512 + 128 = 744 bytes.
    if (mask + rowStride(width, 1) * height > offset + size) return std::nullopt;

    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint32_t stored = height - 1 - y;
        const std::uint8_t* colourRow = file.at(rows + rowStride(width, bits) * stored);
        const std::uint8_t* maskRow = file.at(mask + rowStride(width, 1) * stored);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint32_t index = colourIndex(colourRow, x, bits);
            // With a palette shorter than the depth allows, an index can point past its end; such
            // a pixel becomes transparent instead of taking bytes of the colour rows as a colour.
            if (bitSet(maskRow, x) || index >= colours) {
                out[x] = 0;  // transparent
                continue;
            }
            const std::uint8_t* quad = file.at(palette + 4 * std::size_t{index});  // blue, green, red, unused
            // qRgb gives full opacity, so the value is already right for a premultiplied format.
            out[x] = qRgb(quad[2], quad[1], quad[0]);
        }
    }
    return IconImage{image, bits};
}

}  // namespace

std::vector<QImage> imagesOfIconFile(std::span<const std::uint8_t> bytes) {
    const Bytes file(bytes);
    if (!file.has(0, kDirectorySize) || file.u16(0) != 0 || file.u16(2) != kTypeIcon) return {};
    const std::uint32_t count = file.u16(4);
    if (!file.has(kDirectorySize, kEntrySize * count)) return {};
    std::vector<IconImage> kept;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = kDirectorySize + kEntrySize * i;
        // The size of the picture comes from the bitmap's own header; from the directory entry
        // only the offset (at 12) and the byte count (at 8) are used.
        const std::optional<IconImage> read = readImage(file, file.u32(entry + 12), file.u32(entry + 8));
        if (!read) return {};
        // At equal depth the earlier image stays, and a deeper one takes over its place, so the
        // sizes keep the order in which they first appear.
        const auto same = std::ranges::find(kept, read->image.size(), [](const IconImage& k) { return k.image.size(); });
        if (same == kept.end())
            kept.push_back(*read);
        else if (read->bits > same->bits)
            *same = *read;
    }
    std::vector<QImage> images;
    for (IconImage& icon : kept) images.push_back(std::move(icon.image));
    return images;
}

}  // namespace rt::qt
