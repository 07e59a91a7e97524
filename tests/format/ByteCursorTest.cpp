/*
 * Drives a cursor over one seven-byte array with typed reads, byte runs and windows. A successful
 * call moves the position the next expectation relies on, so the order of calls within a test
 * matters.
 */
#include <gtest/gtest.h>

#include "runtime/format/ByteCursor.h"

namespace {

using rt::format::ByteCursor;

const std::uint8_t kBytes[] = {0x01, 0x02, 0x03, 0x04, 0xfe, 0xff, 0x80};

TEST(ByteCursor, ReadsLittleEndianByType) {
    ByteCursor c(kBytes);
    EXPECT_EQ(c.read<std::uint32_t>(), 0x04030201u);
    // The bytes 0xfe 0xff, low byte first, make 0xfffe, which is -2 when signed.
    EXPECT_EQ(c.read<std::int16_t>(), -2);
    EXPECT_EQ(c.offset(), 6u);
    EXPECT_EQ(c.read<std::uint8_t>(), 0x80);
    EXPECT_EQ(c.remaining(), 0u);
}

TEST(ByteCursor, AReadThatDoesNotFitFailsAndLeavesThePosition) {
    ByteCursor c(kBytes);
    ASSERT_TRUE(c.bytes(4));
    EXPECT_FALSE(c.read<std::uint32_t>());
    EXPECT_FALSE(c.bytes(4));
    EXPECT_FALSE(c.window(4));
    EXPECT_EQ(c.offset(), 4u);
    EXPECT_EQ(c.read<std::uint16_t>(), 0xfffe);
}

TEST(ByteCursor, WindowKeepsOffsetsAndStopsAtItsEnd) {
    ByteCursor c(kBytes);
    ASSERT_TRUE(c.bytes(1));
    auto window = c.window(3);
    ASSERT_TRUE(window);
    EXPECT_EQ(c.offset(), 4u);
    EXPECT_EQ(window->offset(), 1u);
    EXPECT_EQ(window->end(), 4u);
    // The window covers offsets 1 to 3, so four bytes don't fit although the array goes on.
    EXPECT_FALSE(window->read<std::uint32_t>());
    EXPECT_EQ(window->read<std::uint16_t>(), 0x0302);
    EXPECT_FALSE(window->read<std::uint16_t>());
    EXPECT_EQ(window->read<std::uint8_t>(), 0x04);
}

}  // namespace
