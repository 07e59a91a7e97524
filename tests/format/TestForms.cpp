/*
 * Builds the sample descriptions and bitmaps in memory and loads the files that tests compare
 * against. The forms are put together from records whose properties stand in ascending opcode
 * order, because the writer refuses any other order. Texts, fixed bytes and pictures are held as
 * views, so what they point to must outlive the form: literals and static data here, the caller's
 * buffer for a bitmap.
 */
#include "TestForms.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "forms/descriptions/SharedControls.h"
#include "runtime/format/BitmapFile.h"
#include "runtime/format/FormatTables.h"

namespace format_test {

namespace fmt = rt::format;
namespace op = rt::format::opcode;
using forms::descriptions::makeRecord;
using rt::ClassByte;

namespace {

// Nine different values, so that a lost or swapped byte shows in a comparison.
constexpr std::uint8_t kFixed[fmt::kFixedBytesSize] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

}  // namespace

Bytes makeBitmapFile(std::int32_t width, std::int32_t height) {
    // The height keeps its sign, since a negative one marks a top-down bitmap.
    const auto headers = fmt::bitmapHeaders(static_cast<std::uint32_t>(width), height);
    Bytes file(headers.begin(), headers.end());
    const auto stride = fmt::bitmapRowStride(static_cast<std::uint32_t>(width));
    // Rows are filled in file order, whatever the sign of the height. At width 3 the stride is 12:
    // bytes 0 to 8 get the pattern, 9 to 11 are zero padding, and byte 2 of row 1 is 31 + 14 = 45.
    for (std::int32_t row = 0; row < (height < 0 ? -height : height); ++row)
        for (std::uint64_t i = 0; i < stride; ++i)
            file.push_back(i < 3u * static_cast<std::uint32_t>(width) ? static_cast<std::uint8_t>(row * 31 + i * 7) : 0);
    return file;
}

fmt::FormDescription tinyForm() {
    fmt::FormDescription d;
    d.header.highestControlIndex = 1;
    d.header.formId = rt::Guid::parse("00112233-4455-6677-8899-aabbccddeeff");
    d.header.interfaceId = rt::Guid::parse("ffeeddcc-bbaa-9988-7766-554433221100");
    d.form = makeRecord(0, "Tiny", ClassByte::Form,
                    {{op::form::kCaption, std::string_view("T")}, {op::form::kStartUpPosition, std::uint8_t{3}}});
    // The refusal tests change these properties by position: 0 is the caption, 1 the rectangle, 2
    // the tab place. The empty caption covers a text of length zero.
    d.controls = {makeRecord(1, "Go", ClassByte::CommandButton,
                         {{op::button::kCaption, std::string_view("")},
                          {op::button::kRect, fmt::Rect{15, 30, 45, 60}},
                          {op::button::kTabPlace, std::uint16_t{0}}})};
    return d;
}

fmt::FormDescription everyKindForm(std::span<const std::uint8_t> bitmapFile) {
    fmt::FontRecord font;
    font.charset = 238;
    font.styleFlags = 2;
    font.weight = 700;
    font.sizeTenThousandths = 120000;
    font.name = "Liberation Sans";

    fmt::FormDescription d;
    // This is the largest index in use, not the number of controls: the four below have indices 7,
    // 2, 9 and 4, with gaps and out of order.
    d.header.highestControlIndex = 9;
    d.header.formId = rt::Guid::parse("01234567-89ab-cdef-0123-456789abcdef");
    d.header.interfaceId = rt::Guid::parse("fedcba98-7654-3210-fedc-ba9876543210");
    // The client area holds 100000 and 70000, more than 16 bits can, whereas a button's rectangle
    // is refused at 40000.
    d.form = makeRecord(0, "Every", ClassByte::Form,
                    {{op::form::kCaption, std::string_view("Every kind")},
                     {op::form::kIconAndFlags, fmt::FixedBytes{kFixed}},
                     {op::form::kSecondText, std::string_view("second")},
                     {op::form::kClientArea, fmt::Rect{60, 345, 100000, 70000}},
                     {op::form::kStartUpPosition, std::uint8_t{2}}});
    // Tab place 513 is 0x0201, so swapped bytes would read as 258. The image's negative left and
    // top need signed fields.
    d.controls = {
        makeRecord(7, "Styled", ClassByte::Label,
               {{op::label::kCaption, std::string_view("with a font")},
                {op::label::kRect, fmt::Rect{0, 15, 300, 45}},
                {op::label::kTabPlace, std::uint16_t{1}},
                {op::label::kFont, font}}),
        makeRecord(2, "Push", ClassByte::CommandButton,
               {{op::button::kCaption, std::string_view("Press")},
                {op::button::kRect, fmt::Rect{30, 60, 90, 120}},
                {op::button::kTabPlace, std::uint16_t{513}}}),
        makeRecord(9, "Plain", ClassByte::Label,
               {{op::label::kCaption, std::string_view("plain")},
                {op::label::kRect, fmt::Rect{1, 2, 3, 4}},
                {op::label::kTabPlace, std::uint16_t{0}}}),
        makeRecord(4, "Picture", ClassByte::Image,
               {{op::image::kPicture, fmt::Picture{bitmapFile}}, {op::image::kRect, fmt::Rect{-120, -15, 45, 30}}}),
    };
    return d;
}

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file throws, so it cannot pass for an empty one.
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes committedLogo() { return readFile(LORVANE_LOGO_FILE); }

std::filesystem::path builtDescription(std::string_view formName) {
    return std::filesystem::path(LORVANE_DESCRIPTIONS_DIR) / (std::string(formName) + ".description");
}

}  // namespace format_test
