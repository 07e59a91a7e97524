/*
 * Rewrites the code page of each data entry in a COFF object's resource tree, in place. The
 * section table leads to the .rsrc section, and a recursive walk goes from its root directory
 * through type and name to the language level, whose leaves are the data entries. Reads and writes
 * of numbers go through a checked view, so a malformed object ends in an exception. Entries
 * reached before the fault keep their new value.
 */
#include "ResourceCodePage.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace make_resources {

namespace {

constexpr std::size_t kFileHeaderSize = 20;
constexpr std::size_t kSectionHeaderSize = 40;
constexpr std::size_t kDirectorySize = 16;
constexpr std::size_t kDirectoryEntrySize = 8;
constexpr std::size_t kDataEntrySize = 16;
constexpr std::size_t kCodePageOffset = 8;  // in a data entry
constexpr std::uint32_t kSubdirectoryBit = 0x80000000u;
constexpr int kTreeLevels = 3;  // type, name, language

[[noreturn]] void fail(const std::string& why) { throw std::runtime_error("resource object: " + why); }

// A bounds-checked view of a byte range: every read says where it failed.
class Bytes {
public:
    // Borrows the bytes: the vector behind them must not grow or go away while a view is in use.
    Bytes(std::uint8_t* data, std::size_t size, const char* what) : data_(data), size_(size), what_(what) {}

    void require(std::size_t offset, std::size_t count) const {
        // Subtracting instead of adding offset and count avoids wraparound. With 100 bytes, 4 at
        // offset 98 fail because only 2 remain.
        if (offset > size_ || count > size_ - offset)
            fail(std::string(what_) + ": " + std::to_string(count) + " bytes at offset " + std::to_string(offset) +
                 " run past the end (" + std::to_string(size_) + " bytes)");
    }
    std::uint16_t u16(std::size_t offset) const {
        require(offset, 2);
        return static_cast<std::uint16_t>(data_[offset] | data_[offset + 1] << 8);
    }
    std::uint32_t u32(std::size_t offset) const {
        // Two checked halves, low half first, so a value that is cut off in the middle still
        // throws.
        return u16(offset) | static_cast<std::uint32_t>(u16(offset + 2)) << 16;
    }
    void setU32(std::size_t offset, std::uint32_t value) {
        require(offset, 4);
        for (int i = 0; i < 4; ++i) data_[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> 8 * i);
    }
    // Does no check of its own; callers call require for the range first.
    std::uint8_t* at(std::size_t offset) { return data_ + offset; }

private:
    std::uint8_t* data_;
    std::size_t size_;
    const char* what_;
};

Bytes findResourceSection(std::vector<std::uint8_t>& object) {
    Bytes file(object.data(), object.size(), "object");
    const std::uint16_t sectionCount = file.u16(2);
    const std::uint16_t optionalHeaderSize = file.u16(16);
    // The section table follows the optional header, whose size the file header gives; it may be
    // zero.
    const std::size_t sectionTable = kFileHeaderSize + optionalHeaderSize;
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const std::size_t header = sectionTable + i * kSectionHeaderSize;
        file.require(header, kSectionHeaderSize);
        // A section name fills up to 8 bytes without a closing NUL; the ninth byte supplies one.
        char name[9] = {};
        std::memcpy(name, file.at(header), 8);
        if (std::string(name) != ".rsrc") continue;
        // Size and file position of the section's raw data.
        const std::uint32_t size = file.u32(header + 16);
        const std::uint32_t offset = file.u32(header + 20);
        file.require(offset, size);
        // The new view starts at the section, so the tree's offsets, which count from there, can
        // be used directly.
        return Bytes(file.at(offset), size, ".rsrc section");
    }
    fail("no .rsrc section");
}

// Walks one directory of the tree; leaves stand at the third level.
int setCodePages(Bytes& section, std::size_t directory, int level, std::uint32_t codePage) {
    section.require(directory, kDirectorySize);
    // Entries with a name and entries with a number are counted separately but stand in one run:
    // counts of 1 and 2 mean three entries to visit.
    const std::size_t entries = std::size_t{section.u16(directory + 12)} + section.u16(directory + 14);
    int set = 0;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = directory + kDirectorySize + i * kDirectoryEntrySize;
        // The first four bytes of an entry hold its name or number, which does not matter here;
        // the next four say where it leads.
        const std::uint32_t target = section.u32(entry + 4);
        const bool isSubdirectory = (target & kSubdirectoryBit) != 0;
        const std::size_t offset = target & ~kSubdirectoryBit;
        // Levels 1 and 2 must lead to directories and level 3 to leaves. This also bounds the
        // recursion: a directory that points back to itself is refused at level 3 instead of being
        // followed forever.
        if (isSubdirectory != (level < kTreeLevels))
            fail("entry at offset " + std::to_string(entry) + " of level " + std::to_string(level) +
                 (isSubdirectory ? " points to a directory below the language level" : " is a leaf above the language level"));
        if (isSubdirectory) {
            set += setCodePages(section, offset, level + 1, codePage);
        } else {
            // The whole data entry must fit, not just the field that is changed.
            section.require(offset, kDataEntrySize);
            section.setU32(offset + kCodePageOffset, codePage);
            ++set;
        }
    }
    return set;
}

}  // namespace

int setResourceCodePages(std::vector<std::uint8_t>& object, std::uint32_t codePage) {
    Bytes section = findResourceSection(object);
    // The root directory stands at the very start of the section and counts as level 1.
    const int set = setCodePages(section, 0, 1, codePage);
    // A tree with empty directories passes the walk without a fault, so a count of zero is refused
    // here.
    if (set == 0) fail("the resource tree holds no data entry");
    return set;
}

}  // namespace make_resources
