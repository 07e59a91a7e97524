/*
 * Checks the committed logo's bytes against fixed header values, row padding and a minimum number
 * of colours, then tries the bitmap checker and the row stride on small and extreme input. The
 * logo is loaded afresh in each test that needs it.
 */
#include <gtest/gtest.h>

#include <set>

#include "TestForms.h"
#include "runtime/format/BitmapFile.h"

namespace {

using namespace format_test;

std::uint32_t u32At(const Bytes& b, std::size_t at) {
    // The top byte is widened to unsigned first, because a shift by 24 as int could reach the sign
    // bit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

TEST(Logo, IsThe383By124TwentyFourBitBitmapEveryImageCarries) {
    const Bytes logo = committedLogo();
    ASSERT_EQ(logo.size(), 142902u);
    EXPECT_FALSE(rt::format::checkBitmapFile(logo));
    EXPECT_EQ(u32At(logo, 18), 383u);
    EXPECT_EQ(u32At(logo, 22), 124u);  // positive: bottom-up
    // 124 rows of 1152 bytes; with the 54 header bytes this gives the file size of 142902.
    EXPECT_EQ(u32At(logo, 34), 142848u);
    for (std::size_t at = 38; at < 54; at += 4) EXPECT_EQ(u32At(logo, at), 0u) << "field at " << at;
}

TEST(Logo, RowsOf1152BytesEndInThreeZeroBytes) {
    const Bytes logo = committedLogo();
    for (std::size_t row = 0; row < 124; ++row) {
        // 383 pixels of three bytes take 1149 bytes, and padding to a multiple of four adds three.
        const std::size_t end = 54 + (row + 1) * 1152;
        EXPECT_EQ(logo[end - 1] | logo[end - 2] | logo[end - 3], 0) << "row " << row;
    }
}

TEST(Logo, IsAPictureAndNotAnEmptyField) {
    const Bytes logo = committedLogo();
    std::set<std::uint32_t> colours;
    for (std::size_t row = 0; row < 124; ++row)
        for (std::size_t x = 0; x < 383; ++x) {
            const std::size_t at = 54 + row * 1152 + 3 * x;
            colours.insert(logo[at] | logo[at + 1] << 8 | logo[at + 2] << 16);
        }
    EXPECT_GT(colours.size(), 50u);
}

TEST(BitmapFile, ShorterThanItsHeadersIsRefused) {
    const Bytes file = makeBitmapFile(1, 1);
    // One byte less than the 14 and 40 bytes of the two headers.
    const auto fault = rt::format::checkBitmapFile(std::span(file).first(53));
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->offset, 0u);
    EXPECT_NE(fault->rule.find("shorter than its two headers"), std::string::npos) << fault->rule;
}

TEST(BitmapFile, RowStrideIsAMultipleOfFour) {
    EXPECT_EQ(rt::format::bitmapRowStride(383), 1152u);
    EXPECT_EQ(rt::format::bitmapRowStride(1), 4u);
    EXPECT_EQ(rt::format::bitmapRowStride(4), 12u);
    // Three times 0x7fffffff is 6442450941, rounded up to the next multiple of four.
    EXPECT_EQ(rt::format::bitmapRowStride(0x7fffffff), 6442450944u);  // no overflow in 64 bits
}

}  // namespace
