/*
 * Fills a form description by hand: a header, the form's own record and six control records, each
 * a list of property numbers with typed values. Rectangles are left, top, width and height in
 * units of which 15 make a pixel. Texts come from literals and the picture from bitmap_, which
 * must not be resized or replaced once the description refers to it.
 */
#include "tests/qt/MainFormModel.h"

#include <array>

#include "runtime/format/FormatTables.h"
#include "tests/qt/TestBitmap.h"

namespace rt::qt::test {

namespace {

using namespace std::string_view_literals;
using format::Property;
using format::Record;

constexpr std::array<std::uint8_t, 9> kIconAndFlags = {0x01, 0x00, 0x42, 0x00, 0x23, 0xff, 0xff, 0xff, 0xff};

// The buttons share left edge, width and height and differ only in top and tab place. The name and
// caption are passed on as views, so callers should give literals.
Record button(std::uint8_t index, std::string_view name, std::string_view caption, std::int32_t top,
              std::uint16_t tabPlace) {
    return {.index = index,
            .name = name,
            .classByte = ClassByte::CommandButton,
            .properties = {{0x01, caption}, {0x04, format::Rect{2400, top, 4455, 495}}, {0x11, tabPlace}}};
}

}  // namespace

MainFormModel::MainFormModel() : bitmap_(makeTestBitmap(383, 124)) {
    // Equals the largest index used below; a control added with index 7 needs this raised too.
    description_.header.highestControlIndex = 6;
    description_.form = {.name = "FGlavni",
                         .classByte = ClassByte::Form,
                         .properties = {{0x01, "Form1"sv},
                                        {0x19, format::FixedBytes{kIconAndFlags}},
                                        {0x24, "Form1"sv},
                                        {0x35, format::Rect{60, 345, 9195, 9435}},
                                        {0x46, std::uint8_t{format::kStartUpCentreScreen}}}};
    // The size is in ten-thousandths of a point: 240000 is 24 points.
    const format::FontRecord arialBold{
        .version = 1, .charset = 238, .styleFlags = 0, .weight = 700, .sizeTenThousandths = 240000, .name = "Arial"};
    // Records stand in index order, which is neither the order on screen nor the tab order: the
    // buttons with indexes 1, 2 and 3 have tab places 4, 3 and 2, and the labels take 1 and 0.
    // Property numbers depend on the class: the rectangle is 0x04 for a button, 0x05 for a label
    // and 0x03 for an image.
    description_.controls = {
        button(1, "Command4", "Uradi nesto (Form2)", 5040, 4),
        button(2, "Command3", "Uradi nesto(Form3)", 6000, 3),
        button(3, "Command1", "Uradi nesto (Form1)", 4080, 2),
        {.index = 4,
         .name = "Label2",
         .classByte = ClassByte::Label,
         .properties = {{0x01, kWelcome},
                        {0x05, format::Rect{120, 2520, 8895, 735}},
                        {0x12, std::uint16_t{1}},
                        {0x25, arialBold}}},
        {.index = 5,
         .name = "Label1",
         .classByte = ClassByte::Label,
         .properties = {{0x01, kExplanation}, {0x05, format::Rect{240, 1920, 8655, 375}}, {0x12, std::uint16_t{0}}}},
        {.index = 6,
         .name = "Image1",
         .classByte = ClassByte::Image,
         .properties = {{0x02, format::Picture{bitmap_}}, {0x03, format::Rect{120, 0, 5745, 1860}}}},
    };
}

}  // namespace rt::qt::test
