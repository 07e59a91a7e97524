/*
 * Tests two helpers for building resources: one reads icon pictures from text, the other sets the
 * code page in the resource data entries of a COFF object. The icon tests feed in short sources
 * and check pixels or the error message. The code page tests assemble small objects byte by byte,
 * from a resource tree wrapped in file and section headers, and then look at which bytes changed
 * or which error came. Offsets inside a tree count from the start of its section, not of the
 * object.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "IconSource.h"
#include "ResourceCodePage.h"

namespace {

using make_resources::readIconSource;
using make_resources::setResourceCodePages;

// Gives the error text of an action, or "no error" if it throws nothing, which then fails the
// caller's search for the expected text. Exceptions not derived from std::runtime_error pass
// through and fail the test.
std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

TEST(IconSourceTest, ReadsColoursAndTransparencyByDepth) {
    // Pixels are addressed by column, then row: in "cK" over ".W", at(1, 0) is K and at(0, 1) is
    // the dot. A transparent pixel has no value, which keeps it apart from black, whose value is
    // 0.
    const auto pictures = readIconSource("# a comment\nicon 7 2x2 4\ncK\n.W\n\nicon 8 2x1 1\nK.\n");
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].resourceId, 7);
    EXPECT_EQ(pictures[0].at(0, 0), 14);  // cyan
    EXPECT_EQ(pictures[0].at(1, 0), 0);   // black
    EXPECT_FALSE(pictures[0].at(0, 1).has_value());
    EXPECT_EQ(pictures[0].at(1, 1), 15);  // white
    EXPECT_EQ(pictures[1].bitCount, 1);
    EXPECT_EQ(pictures[1].at(0, 0), 0);
    EXPECT_FALSE(pictures[1].at(1, 0).has_value());
}

TEST(IconSourceTest, RefusesFaultySourcesNamingTheLine) {
    const struct {
        const char* name;
        std::string source;
        std::string expected;
    } cases[] = {
        {"short row", "icon 1 4x2 4\n....\n...\n", "line 3: row of 3 pixels in an image 4 wide"},
        {"unknown letter", "icon 1 2x1 4\n.x\n", "line 2: unknown pixel letter 'x'"},
        {"rows missing at the end", "icon 1 2x3 4\n..\n", "2 rows missing at the end"},
        {"blank line inside an image", "icon 1 2x2 4\n..\n\n..\n", "line 3: 1 rows missing"},
        {"grey at 1 bit", "icon 1 2x1 1\ng.\n", "line 2: 'g' has no colour at 1 bit a pixel"},
        {"depth", "icon 1 2x1 8\n..\n", "line 1: an icon image has 1 or 4 bits a pixel"},
        {"header", "image 1 2x1 4\n..\n", "line 1: expected"},
        {"size", "icon 1 0x1 4\n", "line 1: an icon image is 1 to 256 pixels a side"},
        {"nothing", "# only a comment\n", "no image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = messageOf([&] { readIconSource(c.source); });
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

// A COFF object with one .rsrc section holding the given bytes.
std::vector<std::uint8_t> objectWithResources(const std::vector<std::uint8_t>& section) {
    // A 20-byte file header and one 40-byte section header, all zero to begin with; the section's
    // bytes follow at offset 60.
    std::vector<std::uint8_t> object(20 + 40);
    object[0] = 0x4c;  // i386
    object[1] = 0x01;
    object[2] = 1;  // one section
    const char name[] = ".rsrc";
    // The terminator is not copied; the 8-byte name field is already padded with zeros.
    std::copy(name, name + 5, object.begin() + 20);
    const auto put32 = [&](std::size_t at, std::uint32_t value) {
        // Lowest byte first, as COFF stores numbers: 300 becomes 2c 01 00 00.
        for (int i = 0; i < 4; ++i) object[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> 8 * i);
    };
    // The size and the file offset of the section's data. The offset is taken from the object's
    // present size, 60, so this must come before the data is appended.
    put32(20 + 16, static_cast<std::uint32_t>(section.size()));
    put32(20 + 20, static_cast<std::uint32_t>(object.size()));
    // Byte by byte: GCC 12 takes a range insert here for an overflow that cannot happen.
    object.reserve(object.size() + section.size());
    for (std::uint8_t byte : section) object.push_back(byte);
    return object;
}

// Resource directories: a directory header with `entries` id entries, each pointing at `targets`.
void appendDirectory(std::vector<std::uint8_t>& out, const std::vector<std::uint32_t>& targets) {
    std::vector<std::uint8_t> header(16);
    // Byte 14 is the low byte of the count of id entries, so up to 255 targets fit. The count of
    // named entries before it stays 0.
    header[14] = static_cast<std::uint8_t>(targets.size());
    out.insert(out.end(), header.begin(), header.end());
    for (std::uint32_t target : targets) {
        for (int i = 0; i < 4; ++i) out.push_back(i == 0 ? 1 : 0);  // id 1
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(target >> 8 * i));
    }
}

// The high bit of an entry's target marks a subdirectory, and the other bits are its offset:
// 0x80000018 is a directory at 24. Without the bit the target is a data entry.
constexpr std::uint32_t kDirectory = 0x80000000u;

// type -> name -> two languages -> two data entries at 72 and 88.
std::vector<std::uint8_t> twoLeafTree() {
    std::vector<std::uint8_t> tree;
    appendDirectory(tree, {kDirectory | 24});    // 0..24: type
    appendDirectory(tree, {kDirectory | 48});    // 24..48: name
    appendDirectory(tree, {72, 88});             // 48..72: languages
    // The filler differs from each byte of 1200, which is b0 04 00 00, so all four bytes of a code
    // page show up as changed.
    tree.resize(tree.size() + 32, 0xAA);         // two data entries, code page bytes 0xAAAAAAAA
    return tree;
}

std::uint32_t read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    // The top byte is widened before the shift, because as an int it could run into the sign bit.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

TEST(ResourceCodePageTest, SetsTheCodePageOfEveryDataEntryAndNothingElse) {
    std::vector<std::uint8_t> object = objectWithResources(twoLeafTree());
    const std::vector<std::uint8_t> before = object;
    EXPECT_EQ(setResourceCodePages(object, 1200), 2);
    // The section's data starts after the 20 + 40 bytes of headers; the code page is 8 bytes into
    // a data entry.
    const std::size_t section = 60;
    EXPECT_EQ(read32(object, section + 72 + 8), 1200u);
    EXPECT_EQ(read32(object, section + 88 + 8), 1200u);
    // Both lists are built in ascending order, so comparing them shows a missed byte as well as a
    // stray one.
    std::vector<std::size_t> changed;
    for (std::size_t at = 0; at < object.size(); ++at)
        if (object[at] != before[at]) changed.push_back(at);
    std::vector<std::size_t> codePageBytes;
    for (std::size_t leaf : {section + 72, section + 88})
        for (std::size_t k = 8; k < 12; ++k) codePageBytes.push_back(leaf + k);
    EXPECT_EQ(changed, codePageBytes);
}

TEST(ResourceCodePageTest, RefusesObjectsThatBreakTheirFormat) {
    std::vector<std::uint8_t> leafAtTypeLevel;
    appendDirectory(leafAtTypeLevel, {24});
    // Room for a whole 16-byte data entry at 24, so that only its level is wrong.
    leafAtTypeLevel.resize(40);
    std::vector<std::uint8_t> tooDeep;
    appendDirectory(tooDeep, {kDirectory | 24});
    appendDirectory(tooDeep, {kDirectory | 48});
    // The third level points back to the root, so the walk has to stop by depth.
    appendDirectory(tooDeep, {kDirectory | 0});
    std::vector<std::uint8_t> leafPastTheEnd;
    appendDirectory(leafPastTheEnd, {kDirectory | 24});
    appendDirectory(leafPastTheEnd, {kDirectory | 48});
    // The three directories take 72 bytes, and a data entry at 70 would reach to 86.
    appendDirectory(leafPastTheEnd, {70});
    std::vector<std::uint8_t> empty;
    appendDirectory(empty, {});

    const struct {
        const char* name;
        std::vector<std::uint8_t> object;
        std::string expected;
    } cases[] = {
        {"truncated header", std::vector<std::uint8_t>(10), "run past the end"},
        {"no resource section", std::vector<std::uint8_t>(20), "no .rsrc section"},
        {"leaf at the type level", objectWithResources(leafAtTypeLevel), "is a leaf above the language level"},
        {"directory below the languages", objectWithResources(tooDeep), "points to a directory below"},
        {"data entry past the end", objectWithResources(leafPastTheEnd), "run past the end"},
        {"no data entry", objectWithResources(empty), "holds no data entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The function changes its argument in place, and the case is const.
        std::vector<std::uint8_t> object = c.object;
        const std::string message = messageOf([&] { setResourceCodePages(object, 1200); });
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

}  // namespace
