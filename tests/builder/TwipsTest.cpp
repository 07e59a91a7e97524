/*
 * Pins down the conversion from twips to pixels, which is twips times dpi over 1440, rounded to
 * the nearest pixel. A table drives the single-value conversion through exact, rounded, negative
 * and very large inputs. A separate test covers the overload that takes a whole rectangle.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "runtime/builder/Twips.h"

namespace rt::builder {
namespace {

struct Conversion {
    std::int32_t twips;
    int dpi;
    int pixels;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Conversion& c, std::ostream* os) { *os << c.twips << " twips at " << c.dpi << " dpi"; }

class TwipsToPixels : public testing::TestWithParam<Conversion> {};

TEST_P(TwipsToPixels, RoundsToTheNearestPixel) {
    EXPECT_EQ(twipsToPixels(GetParam().twips, GetParam().dpi), GetParam().pixels)
        << GetParam().twips << " twips at " << GetParam().dpi << " dpi";
}

// At 96 dpi the divisor comes to 15, at 120 to 12 and at 144 to 10. The last row needs an
// intermediate wider than 32 bits, as 2147483647 * 96 is about 2 * 10^11.
INSTANTIATE_TEST_SUITE_P(Table, TwipsToPixels,
                         testing::Values(Conversion{15, 96, 1}, Conversion{9195, 96, 613}, Conversion{9435, 96, 629},
                                         Conversion{5745, 96, 383}, Conversion{0, 96, 0},
                                         Conversion{7, 96, 0},      // 0.47 px
                                         Conversion{8, 96, 1},      // 0.53 px
                                         Conversion{-8, 96, -1},    // halves away from zero on both sides
                                         Conversion{9195, 120, 766},  // 766.25
                                         Conversion{9195, 144, 920},  // 919.5
                                         Conversion{2147483647, 96, 143165576}));  // no overflow on the way

TEST(TwipsToPixelsRect, ConvertsEachValue) {
    EXPECT_EQ(twipsToPixels(format::Rect{120, 2520, 8895, 735}, 96), (PixelRect{8, 168, 593, 49}));
    // Width and height are rounded by themselves, not derived from rounded edges: 4455 / 12 =
    // 371.25 gives 371 and 495 / 12 = 41.25 gives 41.
    EXPECT_EQ(twipsToPixels(format::Rect{2400, 4080, 4455, 495}, 120), (PixelRect{200, 340, 371, 41}));
}

}  // namespace
}  // namespace rt::builder
