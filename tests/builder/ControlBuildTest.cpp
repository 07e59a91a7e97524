/*
 * Builds forms from hand-made control records on a recording back end and checks what each control
 * was given. build() sets the resolution, runs the builder and keeps the window, status and detail
 * in a Built, whose added() then lists the recorded controls of one kind. The tests cover order,
 * rectangles, fonts, tab places, picture bytes and the defaults for properties that are not
 * stored. Stored rectangles are in units of 1/1440 inch, so at 96 dpi 15 units make one pixel.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "runtime/builder/Defaults.h"
#include "runtime/builder/FormBuilder.h"
#include "runtime/format/FormatTables.h"
#include "tests/builder/TestRecords.h"
#include "tests/support/RecordingBackend.h"

namespace rt::builder::test {
namespace {

using namespace std::string_view_literals;
using testing_support::RecordingBackend;
namespace label = format::opcode::label;
namespace button = format::opcode::button;
namespace image = format::opcode::image;

const RecordingBackend::Font kDefaultFont = RecordingBackend::copyOf(defaults::kFont);

// 240000 ten-thousandths is a size of 24, and the weight of 700 makes it bold; no style flag is
// set.
const format::FontRecord kArialBold{
    .version = 1, .charset = 238, .styleFlags = 0, .weight = 700, .sizeTenThousandths = 240000, .name = "Arial"};

// Keeps the back end alive after the build so its records can be read. It starts out as a failure
// with no window, so success shows only after build() has stored it.
struct Built {
    RecordingBackend backend;
    WindowId window = kNoWindow;
    Status result = status::kFail;
    std::string detail;

    // The controls of one kind in the window the build made, in the order added.
    std::vector<RecordingBackend::Control> added(std::string_view kind) const {
        std::vector<RecordingBackend::Control> found;
        // A window the back end does not hold gives an empty list, so the tests assert the count
        // before they index into it.
        if (const auto made = backend.windows().find(window); made != backend.windows().end())
            for (const auto& control : made->second.controls)
                if (control.kind == kind) found.push_back(control);
        return found;
    }
};

void build(Built& built, std::vector<format::Record> controls, int dpi = 96) {
    // Set before the build, since the pixel rectangles depend on it.
    built.backend.dpi = dpi;
    const Result<WindowId> made = buildForm(description(formRecord({}), std::move(controls)), built.backend);
    // A Result holds either a value or an error, so each field asks which one before reading it.
    built.window = made ? made.value() : kNoWindow;
    built.result = made ? status::kOk : made.error().status;
    built.detail = made ? std::string() : made.error().detail;
}

// Three buttons stored out of tab order, two labels, the picture last: as the main form stores them.
std::vector<format::Record> mainFormControls(std::span<const std::uint8_t> picture) {
    // The index follows the stored order 1, 2, 3 while the tab places run 4, 3, 2, so a builder
    // that mixed up the two would be noticed.
    auto commandButton = [](std::uint8_t index, std::string_view name, std::string_view caption, std::int32_t top,
                            std::uint16_t tab) {
        return controlRecord(index, name, ClassByte::CommandButton,
                             {{button::kCaption, caption},
                              {button::kRect, format::Rect{2400, top, 4455, 495}},
                              {button::kTabPlace, tab}});
    };
    return {
        commandButton(1, "Command4", "Uradi nesto (Form2)", 5040, 4),
        commandButton(2, "Command3", "Uradi nesto(Form3)", 6000, 3),
        commandButton(3, "Command1", "Uradi nesto (Form1)", 4080, 2),
        controlRecord(4, "Label2", ClassByte::Label,
                      {{label::kCaption, "Dobrodosli u nas genijalni program!"sv},
                       {label::kRect, format::Rect{120, 2520, 8895, 735}},
                       {label::kTabPlace, std::uint16_t{1}},
                       {label::kFont, kArialBold}}),
        controlRecord(5, "Label1", ClassByte::Label,
                      {{label::kCaption, "Logo"sv},
                       {label::kRect, format::Rect{240, 1920, 8655, 375}},
                       {label::kTabPlace, std::uint16_t{0}}}),
        controlRecord(6, "Image1", ClassByte::Image,
                      {{image::kPicture, format::Picture{picture}}, {image::kRect, format::Rect{120, 0, 5745, 1860}}}),
    };
}

TEST(ControlBuild, ControlsAreAddedInStoredOrderToTheNewWindow) {
    const std::vector<std::uint8_t> picture{'B', 'M', 0, 1, 2};
    Built built;
    build(built, mainFormControls(picture));
    ASSERT_EQ(built.result, status::kOk) << built.detail;
    const std::vector<std::string> expectedCalls{"createWindow", "addButton", "addButton", "addButton",
                                                 "addLabel",     "addLabel",  "addImage"};
    EXPECT_EQ(built.backend.calls, expectedCalls);
    ASSERT_EQ(built.backend.windows().size(), 1u);
    ASSERT_TRUE(built.backend.windows().contains(built.window));
    std::vector<std::string> kindsInTheWindow;
    // The call list shows the order of the calls; this shows that the controls went into the
    // window whose id was returned.
    for (const auto& added : built.backend.windows().at(built.window).controls) kindsInTheWindow.push_back(added.kind);
    const std::vector<std::string> expectedKinds{"button", "button", "button", "label", "label", "image"};
    EXPECT_EQ(kindsInTheWindow, expectedKinds);
}

TEST(ControlBuild, ButtonsCarryTheirRectangleTabPlaceIndexAndTheDefaultFont) {
    Built built;
    build(built, mainFormControls({}));
    const auto buttons = built.added("button");
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].text, "Uradi nesto (Form2)");
    // 2400, 5040, 4455 and 495 divided by 15 give 160, 336, 297 and 33.
    EXPECT_EQ(buttons[0].rect, (PixelRect{160, 336, 297, 33}));
    EXPECT_EQ(buttons[0].tabPlace, 4);
    // The index is the one in the record, counted from 1, not the position in this list.
    EXPECT_EQ(buttons[0].controlIndex, 1);
    EXPECT_EQ(buttons[2].rect, (PixelRect{160, 272, 297, 33}));
    EXPECT_EQ(buttons[2].tabPlace, 2);
    EXPECT_EQ(buttons[2].controlIndex, 3);
    for (const auto& added : buttons) EXPECT_EQ(added.font, kDefaultFont);
}

TEST(ControlBuild, LabelsTakeTheirStoredFontOrTheDefault) {
    Built built;
    build(built, mainFormControls({}));
    const auto labels = built.added("label");
    ASSERT_EQ(labels.size(), 2u);
    // 120, 2520, 8895 and 735 divided by 15 give 8, 168, 593 and 49.
    EXPECT_EQ(labels[0].rect, (PixelRect{8, 168, 593, 49}));
    EXPECT_EQ(labels[0].tabPlace, 1);
    // Size, weight and character set arrive as stored; the size is not turned into pixels.
    EXPECT_EQ(labels[0].font, (RecordingBackend::Font{"Arial", 240000, 700, 238, false, false, false}));
    EXPECT_EQ(labels[1].rect, (PixelRect{16, 128, 577, 25}));
    EXPECT_EQ(labels[1].tabPlace, 0);
    // Label1 stores no font, so it must not inherit the one of the label added before it.
    EXPECT_EQ(labels[1].font, kDefaultFont);
}

TEST(ControlBuild, ImageGetsThePicturesOwnBytesAndItsPlace) {
    // Must outlive the recorded image, which only points at these bytes.
    const std::vector<std::uint8_t> picture{'B', 'M', 0, 1, 2};
    Built built;
    build(built, mainFormControls(picture));
    const auto images = built.added("image");
    ASSERT_EQ(images.size(), 1u);
    // 5745 and 1860 divided by 15 give 383 and 124.
    EXPECT_EQ(images[0].rect, (PixelRect{8, 0, 383, 124}));
    // Compares addresses, not contents: an equal copy would fail here.
    EXPECT_EQ(images[0].bitmapFile.data(), picture.data()) << "the picture is not copied";
    EXPECT_EQ(images[0].bitmapFile.size(), picture.size());
}

TEST(ControlBuild, RectanglesFollowTheBackendsResolution) {
    Built built;
    // At 144 dpi one pixel is 10 units, so 120 and 2520 become 12 and 252 exactly, while 8895 and
    // 735 fall on a half.
    build(built, mainFormControls({}), 144);
    const auto labels = built.added("label");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].rect, (PixelRect{12, 252, 890, 74}));  // 889.5 and 73.5 round up
}

struct StyleCase {
    std::uint8_t flags;
    bool italic;
    bool underline;
    bool strikethrough;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StyleCase& c, std::ostream* os) { *os << int{c.flags}; }

class FontStyleFlags : public testing::TestWithParam<StyleCase> {};

// Flag 0x02 gives italic, 0x04 underline and 0x08 strikethrough, and they combine: 0x0e sets all
// three. 0x01 sets none of them.
TEST_P(FontStyleFlags, MapToTheStyleOfTheFontSpec) {
    // A copy, so that each case changes only the flags and keeps the weight of 700.
    format::FontRecord font = kArialBold;
    font.styleFlags = GetParam().flags;
    Built built;
    build(built, {controlRecord(1, "Label1", ClassByte::Label, {{label::kFont, font}})});
    const auto labels = built.added("label");
    ASSERT_EQ(labels.size(), 1u);
    const auto& used = labels[0].font;
    EXPECT_EQ(used.italic, GetParam().italic);
    EXPECT_EQ(used.underline, GetParam().underline);
    EXPECT_EQ(used.strikethrough, GetParam().strikethrough);
    EXPECT_EQ(used.weight, 700) << "boldness is the weight's, not a flag's";
}

INSTANTIATE_TEST_SUITE_P(Table, FontStyleFlags,
                         testing::Values(StyleCase{0x00, false, false, false}, StyleCase{0x01, false, false, false},
                                         StyleCase{0x02, true, false, false}, StyleCase{0x04, false, true, false},
                                         StyleCase{0x08, false, false, true}, StyleCase{0x0e, true, true, true}));

// The build must succeed with empty property lists: the rectangle is then all zeros, the font is
// the default one and the picture has no bytes.
TEST(ControlBuild, ControlsStoringNothingGetTheDefaults) {
    Built built;
    build(built, {controlRecord(1, "Label1", ClassByte::Label, {}),
                  controlRecord(2, "Command1", ClassByte::CommandButton, {}),
                  controlRecord(3, "Image1", ClassByte::Image, {})});
    ASSERT_EQ(built.result, status::kOk) << built.detail;
    const auto labels = built.added("label");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].rect, PixelRect{});
    EXPECT_EQ(labels[0].text, "");
    EXPECT_EQ(labels[0].font, kDefaultFont);
    EXPECT_EQ(labels[0].tabPlace, 0);
    const auto buttons = built.added("button");
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].rect, PixelRect{});
    // Comes from the record's header values, not from a stored property, so it is there even with
    // an empty list.
    EXPECT_EQ(buttons[0].controlIndex, 2);
    const auto images = built.added("image");
    ASSERT_EQ(images.size(), 1u);
    EXPECT_TRUE(images[0].bitmapFile.empty());
}

TEST(ControlBuild, FormWithNoControlsIsJustItsWindow) {
    Built built;
    build(built, {});
    EXPECT_EQ(built.result, status::kOk);
    EXPECT_EQ(built.backend.calls, std::vector<std::string>{"createWindow"});
    // The single createWindow call must also yield a usable id, as an empty form is a success and
    // not a failed build.
    EXPECT_NE(built.window, kNoWindow);
}

}  // namespace
}  // namespace rt::builder::test
