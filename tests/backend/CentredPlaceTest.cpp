/*
 * Checks, from a table of screens, where a window frame is put in the work area: half the spare
 * space goes before it, and none when it does not fit. The expected rectangle keeps the frame's
 * own size in each row, so placing moves a frame but does not shrink it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "runtime/backend/CentredPlace.h"

namespace rt {

// Stands in the namespace of PixelRect, outside the unnamed one, so that GoogleTest finds it by
// argument-dependent lookup.
void PrintTo(const PixelRect& r, std::ostream* out) {
    *out << r.width << "x" << r.height << " at " << r.x << "," << r.y;
}

namespace {

struct PlaceCase {
    const char* name;
    PixelRect workArea;
    int frameWidth;
    int frameHeight;
    PixelRect expected;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class CentredPlace : public testing::TestWithParam<PlaceCase> {};

// On 1280 by 1024 the spare space is 665 by 370, which gives 332,185. On 800 by 600 the height
// falls 54 short, so y stays at the area's top. A panel's offset is added last: 64 + (1216 - 615)
// / 2 = 364.
TEST_P(CentredPlace, CentresWhatFitsAndKeepsTheTopLeftOfTheRestInTheWorkArea) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(centredPlace(c.workArea, c.frameWidth, c.frameHeight), c.expected);
}

// FGlavni's frame under openbox: the 613 by 629 client area with 1, 20, 1 and 5 pixels around it.
INSTANTIATE_TEST_SUITE_P(
    Screens, CentredPlace,
    testing::Values(PlaceCase{"FitsBothWays", {0, 0, 1280, 1024}, 615, 654, {332, 185, 615, 654}},
                    PlaceCase{"TooTallFor800x600", {0, 0, 800, 600}, 615, 654, {92, 0, 615, 654}},
                    PlaceCase{"TooTallAndTooWideFor640x480", {0, 0, 640, 480}, 700, 654, {0, 0, 700, 654}},
                    PlaceCase{"TooTallBelowAPanel", {0, 30, 800, 570}, 615, 654, {92, 30, 615, 654}},
                    PlaceCase{"WorkAreaRightOfAPanel", {64, 0, 1216, 1024}, 615, 654, {364, 185, 615, 654}},
                    PlaceCase{"ExactFit", {10, 20, 615, 654}, 615, 654, {10, 20, 615, 654}},
                    PlaceCase{"OddSpareRoundsDown", {0, 0, 616, 655}, 613, 652, {1, 1, 613, 652}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rt
