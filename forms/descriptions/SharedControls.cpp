/*
 * Builds form descriptions in memory from lists of opcodes and values. makeRecord turns such a
 * list into a record, the makers of the form record, the labels and the logo call it with their
 * fixed values, and makeDescription joins a form record and its controls under a header.
 * makeSecondaryForm runs that whole path for a form without buttons. The logo's bytes are viewed,
 * not owned, so the caller's buffer has to outlive the description.
 */
#include "forms/descriptions/SharedControls.h"

#include <algorithm>
#include <array>
#include <functional>

#include "runtime/format/FormatTables.h"

namespace forms::descriptions {

namespace fmt = rt::format;
namespace op = rt::format::opcode;
using rt::ClassByte;

namespace {

// Stored twice in each form record, as the caption and as the second text.
constexpr std::string_view kFormCaption = "Form1";
// The nine bytes every form record stores after opcode 0x19; the first two name icon group 1.
constexpr std::array<std::uint8_t, fmt::kFixedBytesSize> kIconAndFlags = {0x01, 0x00, 0x42, 0x00, 0x23,
                                                                         0xff, 0xff, 0xff, 0xff};

// The stored size does not follow the bitmap passed in: a one-pixel logo still gets this
// rectangle.
constexpr std::int32_t kLogoWidth = 5745;
constexpr std::int32_t kLogoHeight = 1860;

// Label2's font: Arial, 24 points, bold, the Central European character set.
constexpr std::uint16_t kEastEuropeCharset = 238;
constexpr std::uint16_t kBold = 700;
// 24 points x 10000 = 240000.
constexpr std::uint32_t kTwentyFourPoints = 240000;  // in ten-thousandths of a point

}  // namespace

fmt::Record makeRecord(std::uint8_t index, std::string_view name, ClassByte classByte,
                       fmt::PropertyList properties) {
    fmt::Record record;
    record.index = index;
    record.name = name;
    record.classByte = classByte;
    record.properties = std::move(properties);
    return record;
}

fmt::FormDescription makeDescription(const rt::Guid& formId, const rt::Guid& interfaceId, fmt::Record form,
                                     std::vector<fmt::Record> controls) {
    fmt::FormDescription description;
    // There must be at least one control, since the maximum of an empty range is undefined. It is
    // taken before the controls are moved away below. The order does not matter: 3, 2, 1 gives 3,
    // and 4, 5, 6 gives 6.
    description.header.highestControlIndex =
        std::ranges::max(controls, std::less{}, &fmt::Record::index).index;
    description.header.formId = formId;
    description.header.interfaceId = interfaceId;
    description.header.classId = rt::classid::kForm;
    description.form = std::move(form);
    description.controls = std::move(controls);
    return description;
}

// The name only identifies the record; the title is the same whatever name is passed.
fmt::Record makeFormRecord(std::string_view name, const Rect& clientArea, std::uint8_t startUpPosition) {
    return makeRecord(0, name, ClassByte::Form,
                  {
                      {op::form::kCaption, kFormCaption},
                      {op::form::kIconAndFlags, fmt::FixedBytes{kIconAndFlags}},
                      {op::form::kSecondText, kFormCaption},
                      {op::form::kClientArea, clientArea},
                      {op::form::kStartUpPosition, startUpPosition},
                  });
}

// At 15 twips a pixel the rectangle is 8,168 and 593 x 49 pixels.
fmt::Record makeLabel2(std::uint8_t index) {
    fmt::FontRecord font;
    font.version = 1;
    font.charset = kEastEuropeCharset;
    font.styleFlags = 0;
    font.weight = kBold;
    font.sizeTenThousandths = kTwentyFourPoints;
    font.name = "Arial";
    return makeRecord(index, "Label2", ClassByte::Label,
                  {
                      {op::label::kCaption, std::string_view("Dobrodosli u nas genijalni program!")},
                      {op::label::kRect, Rect{120, 2520, 8895, 735}},
                      {op::label::kTabPlace, std::uint16_t{1}},
                      {op::label::kFont, font},
                  });
}

// Stored after Label2 though its tab place, 0, comes first. It carries no font property, unlike
// Label2. Its rectangle is 16,128 and 577 x 25 pixels.
fmt::Record makeLabel1(std::uint8_t index) {
    return makeRecord(
        index, "Label1", ClassByte::Label,
        {
            {op::label::kCaption,
             std::string_view("Logo neke firme ucitan u svaku formu za vreme dizajna- nema problema sa Unloadom:")},
            {op::label::kRect, Rect{240, 1920, 8655, 375}},
            {op::label::kTabPlace, std::uint16_t{0}},
        });
}

// Only the place varies between forms: frmSlike passes 240 twips, 16 pixels, for both left and
// top.
fmt::Record makeImage1(std::uint8_t index, std::span<const std::uint8_t> logoBitmapFile, std::int32_t left,
                       std::int32_t top) {
    return makeRecord(index, "Image1", ClassByte::Image,
                  {
                      {op::image::kPicture, fmt::Picture{logoBitmapFile}},
                      {op::image::kRect, Rect{left, top, kLogoWidth, kLogoHeight}},
                  });
}

// The stored order is fixed here and the indexes do not change it: with 3, 2, 1 Label2 still comes
// first and holds index 3.
std::vector<fmt::Record> makeLabelsAndLogo(const LabelsAndLogoIndexes& indexes,
                                           std::span<const std::uint8_t> logoBitmapFile) {
    return {makeLabel2(indexes.label2), makeLabel1(indexes.label1), makeImage1(indexes.image1, logoBitmapFile)};
}

fmt::FormDescription makeSecondaryForm(std::string_view name, const rt::Guid& formId, const rt::Guid& interfaceId,
                                       const LabelsAndLogoIndexes& indexes,
                                       std::span<const std::uint8_t> logoBitmapFile) {
    return makeDescription(formId, interfaceId, makeFormRecord(name, kMainClientArea, fmt::kStartUpCentreScreen),
                           makeLabelsAndLogo(indexes, logoBitmapFile));
}

}  // namespace forms::descriptions
