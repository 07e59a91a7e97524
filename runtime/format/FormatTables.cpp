#include "runtime/format/FormatTables.h"

#include <algorithm>
#include <iterator>

#include "runtime/format/FormDescription.h"

namespace rt::format {

namespace {

// Rect16 fields are signed 16-bit in the reader and the writer alike: a control may stand partly left of or
// above its form's client area, and every position and size the forms store (0 to 9435) fits either way.
constexpr PropertyDef kFormProperties[] = {
    {opcode::form::kCaption, Encoding::Text, "Caption"},
    {opcode::form::kIconAndFlags, Encoding::Fixed9, "IconAndFlags"},
    {opcode::form::kSecondText, Encoding::Text, "SecondText"},
    {opcode::form::kClientArea, Encoding::Rect32, "ClientArea"},
    {opcode::form::kStartUpPosition, Encoding::UInt8, "StartUpPosition"},
};

constexpr PropertyDef kLabelProperties[] = {
    {opcode::label::kCaption, Encoding::Text, "Caption"},
    {opcode::label::kRect, Encoding::Rect16, "Rect"},
    {opcode::label::kTabPlace, Encoding::UInt16, "TabPlace"},
    {opcode::label::kFont, Encoding::Font, "Font"},
};

constexpr PropertyDef kCommandButtonProperties[] = {
    {opcode::button::kCaption, Encoding::Text, "Caption"},
    {opcode::button::kRect, Encoding::Rect16, "Rect"},
    {opcode::button::kTabPlace, Encoding::UInt16, "TabPlace"},
};

constexpr PropertyDef kImageProperties[] = {
    {opcode::image::kPicture, Encoding::Picture, "Picture"},
    {opcode::image::kRect, Encoding::Rect16, "Rect"},
};

constexpr bool ascending(std::span<const PropertyDef> table) {
    return std::adjacent_find(table.begin(), table.end(), [](const PropertyDef& a, const PropertyDef& b) {
               return a.opcode >= b.opcode;
           }) == table.end();
}
static_assert(ascending(kFormProperties) && ascending(kLabelProperties) && ascending(kCommandButtonProperties) &&
              ascending(kImageProperties));

// A record holds at most one property for each opcode its class knows.
static_assert(std::size(kFormProperties) <= kMostProperties && std::size(kLabelProperties) <= kMostProperties &&
              std::size(kCommandButtonProperties) <= kMostProperties && std::size(kImageProperties) <= kMostProperties);

constexpr ClassProperties indexed(std::span<const PropertyDef> defs) {
    ClassProperties table{defs};
    for (const PropertyDef& def : defs) table.defOf[def.opcode] = &def;
    return table;
}

constexpr ClassProperties kForm = indexed(kFormProperties);
constexpr ClassProperties kLabel = indexed(kLabelProperties);
constexpr ClassProperties kCommandButton = indexed(kCommandButtonProperties);
constexpr ClassProperties kImage = indexed(kImageProperties);
constexpr ClassProperties kUnknownClass{};

// The closing byte ends the properties before any look-up; no class may know it as an opcode.
static_assert(!kForm.find(kEndOfRecord) && !kLabel.find(kEndOfRecord) && !kCommandButton.find(kEndOfRecord) &&
              !kImage.find(kEndOfRecord));

}  // namespace

const ClassProperties& classProperties(ClassByte classByte) {
    switch (classByte) {
        case ClassByte::Form: return kForm;
        case ClassByte::Label: return kLabel;
        case ClassByte::CommandButton: return kCommandButton;
        case ClassByte::Image: return kImage;
    }
    return kUnknownClass;
}

std::span<const PropertyDef> propertiesOf(ClassByte classByte) { return classProperties(classByte).defs; }

const PropertyDef* findProperty(ClassByte classByte, std::uint8_t code) { return classProperties(classByte).find(code); }

bool isControlClass(std::uint8_t classByte) {
    switch (static_cast<ClassByte>(classByte)) {
        case ClassByte::Label:
        case ClassByte::CommandButton:
        case ClassByte::Image: return true;
        case ClassByte::Form: return false;
    }
    return false;
}

}  // namespace rt::format
