/*
 * Checks that the writer refuses faulty descriptions with a message that tells what is wrong. Each
 * case in the table takes a fresh tiny form, spoils it in one way and names a fragment the error
 * must contain. Some faults are found while writing and others when the writer reads its own
 * output back, but both must arrive as std::invalid_argument. The cases reach into the tiny form
 * by position, so a change to its controls or properties changes what they spoil.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <stdexcept>
#include <string>

#include "TestForms.h"
#include "forms/descriptions/SharedControls.h"
#include "runtime/format/DescriptionWriter.h"
#include "runtime/format/FormatTables.h"

namespace {

using namespace format_test;
namespace fmt = rt::format;
namespace op = rt::format::opcode;
using forms::descriptions::makeRecord;

// One way to spoil a valid form. The message need only occur somewhere in the error text, so a
// case can leave out the part that gives the place.
struct Refused {
    std::string_view name;
    std::function<void(fmt::FormDescription&)> spoil;
    std::string_view message;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

// It has static storage because the spoiled description keeps just a view of it after the lambda
// has returned.
const std::string kLongText(70000, 'x');

// A label with a font record, at index 2 beside the tiny form's button.
void addLabelWithFont(fmt::FormDescription& d, std::uint8_t fontVersion) {
    fmt::FontRecord font;
    font.version = fontVersion;
    font.name = "Arial";
    // The label's index 2 must be within the highest index, or the index would be refused instead
    // of the font version.
    d.header.highestControlIndex = 2;
    d.controls.push_back(makeRecord(2, "Styled", rt::ClassByte::Label, {{op::label::kFont, font}}));
}

// A 1 x 1 bitmap that claims 32 bits a pixel.
std::span<const std::uint8_t> bitmapOf32Bits() {
    // Static, so that the returned view stays valid; the bytes are built on the first call.
    static const Bytes file = [] {
        Bytes bytes = makeBitmapFile(1, 1);
        // Bits per pixel stand at offset 28 of a bitmap file, 14 bytes into the info header that
        // follows the 14-byte file header. The low byte goes from 24 to 32, and the pixel data
        // stays as it was.
        bytes[28] = 32;
        return bytes;
    }();
    return file;
}

// The button's opcodes are 0x01, 0x04 and 0x11. Swapping the first two gives 0x04, 0x01, hence
// "0x01 does not ascend after 0x04"; repeating the last gives 0x11 after 0x11.
const Refused kRefused[] = {
    {"opcodes out of order",
     [](fmt::FormDescription& d) { std::swap(d.controls[0].properties[0], d.controls[0].properties[1]); },
     "record Go: opcode 0x01 does not ascend after 0x04"},
    {"opcode repeated",
     [](fmt::FormDescription& d) { d.controls[0].properties.push_back(d.controls[0].properties.back()); },
     "opcode 0x11 does not ascend after 0x11"},
    {"opcode unknown to the class",
     [](fmt::FormDescription& d) { d.controls[0].properties[1].opcode = op::label::kRect; },
     "opcode 0x05 is not a property of CommandButton"},
    {"value of the wrong kind",
     [](fmt::FormDescription& d) { d.controls[0].properties[0].value = fmt::Rect{}; },
     "Caption (0x01) holds a value of the wrong kind"},
    {"rectangle beyond 16 bits",
     [](fmt::FormDescription& d) { d.controls[0].properties[1].value = fmt::Rect{0, 0, 40000, 1}; },
     "rectangle field 40000 does not fit its field"},
    {"text beyond 65,535 characters",
     [](fmt::FormDescription& d) { d.controls[0].properties[0].value = std::string_view(kLongText); },
     "text length 70000 does not fit its field"},
    {"fixed bytes of the wrong count",
     [](fmt::FormDescription& d) {
         // Static because the property holds a view. It goes in between the caption and the
         // start-up position to keep the opcodes ascending, which leaves the count of 8 as the
         // only fault.
         static const std::uint8_t eight[8] = {};
         d.form.properties.insert(d.form.properties.begin() + 1, {op::form::kIconAndFlags, fmt::FixedBytes{eight}});
     },
     "the fixed bytes are not 9"},
    {"no control", [](fmt::FormDescription& d) { d.controls.clear(); }, "at least one control record"},
    {"form record of a control class",
     [](fmt::FormDescription& d) { d.form.classByte = rt::ClassByte::Label; }, "the form record's class is not Form"},
    {"control of class Form",
     [](fmt::FormDescription& d) { d.controls[0].classByte = rt::ClassByte::Form; }, "record Go: not a control class"},

    // What only the reader knows to refuse, the writer refuses by reading its own output back.
    {"form index other than 0", [](fmt::FormDescription& d) { d.form.index = 1; },
     "would not read back: form record Tiny at offset 97: index 1 of the form record is not 0"},
    {"control index 0", [](fmt::FormDescription& d) { d.controls[0].index = 0; },
     "index 0 is outside 1 to the highest control index 1"},
    {"control index above the highest", [](fmt::FormDescription& d) { d.controls[0].index = 2; },
     "index 2 is outside 1 to the highest control index 1"},
    {"control index held twice",
     [](fmt::FormDescription& d) {
         // With room for a second index, the copy is at fault only for keeping index 1.
         d.header.highestControlIndex = 2;
         d.controls.push_back(d.controls[0]);
     },
     "index 1 is already held by control record 1 (Go)"},
    {"header class identity other than Form",
     [](fmt::FormDescription& d) { d.header.classId = rt::classid::kLabel; },
     "class identity 33ad4eda-6699-11cf-b70c-00aa0060d393 is not that of Form"},
    {"font version other than 1", [](fmt::FormDescription& d) { addLabelWithFont(d, 2); },
     "font record version 2 is not 1"},
    {"bitmap the reader refuses",
     [](fmt::FormDescription& d) {
         // Index 2 has to be allowed first, so that the check gets as far as the bitmap.
         d.header.highestControlIndex = 2;
         d.controls.push_back(makeRecord(2, "Picture", rt::ClassByte::Image,
                                         {{op::image::kPicture, fmt::Picture{bitmapOf32Bits()}}}));
     },
     "bits per pixel 32 is not 24"},
};

class WriterRefuses : public testing::TestWithParam<Refused> {};

TEST_P(WriterRefuses, WithAClearMessage) {
    fmt::FormDescription d = tinyForm();
    GetParam().spoil(d);
    try {
        fmt::writeDescription(d);
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // below and fails the test too.
        FAIL() << "written";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(BuildTimeErrors, WriterRefuses, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<Refused>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so
                             // "control index 0" becomes control_index_0. Case names must still
                             // differ after this. The cast is needed because std::isalnum is
                             // undefined for negative char values.
                             for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
