/*
 * Builds the icon directory in its two forms, one for a resource and one for a file. Both begin
 * with the same header and the same 12 bytes an entry; they differ in the field that ends each
 * entry and in whether the images follow. The pictures are only pointed to, so they must outlive
 * the call.
 */
#include "IconGroup.h"

#include "ByteWriter.h"

namespace make_resources {

namespace {

constexpr std::uint16_t kTypeIcon = 1;
constexpr std::uint32_t kDirectoryHeaderSize = 6;
constexpr std::uint32_t kFileEntrySize = 16;

void writeDirectoryHeader(ByteWriter& out, std::size_t count) {
    out.u16(0);  // reserved
    out.u16(kTypeIcon);
    out.u16(static_cast<std::uint16_t>(count));
}

// The fields that group entries and file entries share; 256 is stored as 0.
void writeEntryHead(ByteWriter& out, const EncodedIcon& icon) {
    const IconPicture& picture = *icon.picture;
    out.u8(static_cast<std::uint8_t>(picture.width));
    out.u8(static_cast<std::uint8_t>(picture.height));
    // 4 bits give 16 colours and 1 bit gives 2.
    out.u8(static_cast<std::uint8_t>(1u << picture.bitCount));  // colour count
    out.u8(0);                                                  // reserved
    out.u16(1);                                                 // planes
    out.u16(static_cast<std::uint16_t>(picture.bitCount));
    out.u32(static_cast<std::uint32_t>(icon.image.size()));
}

}  // namespace

std::vector<std::uint8_t> encodeGroupDirectory(const std::vector<EncodedIcon>& icons) {
    ByteWriter out;
    writeDirectoryHeader(out, icons.size());
    for (const EncodedIcon& icon : icons) {
        writeEntryHead(out, icon);
        // Two bytes close the entry here, so a group entry takes 14 bytes where a file entry takes
        // 16.
        out.u16(icon.picture->resourceId);
    }
    return out.take();
}

std::vector<std::uint8_t> encodeIconFile(const std::vector<EncodedIcon>& icons) {
    ByteWriter out;
    writeDirectoryHeader(out, icons.size());
    // Images start right after the directory: with two icons the first lies at 6 + 2 * 16 = 38,
    // and the second at 38 plus the first one's size.
    std::uint32_t offset = kDirectoryHeaderSize + kFileEntrySize * static_cast<std::uint32_t>(icons.size());
    for (const EncodedIcon& icon : icons) {
        writeEntryHead(out, icon);
        out.u32(offset);
        offset += static_cast<std::uint32_t>(icon.image.size());
    }
    // Must run in the same order as the loop above, or the stored offsets point to the wrong
    // images.
    for (const EncodedIcon& icon : icons) out.bytes(icon.image);
    return out.take();
}

}  // namespace make_resources
