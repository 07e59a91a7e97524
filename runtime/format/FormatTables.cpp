#include "runtime/format/FormatTables.h"

#include <algorithm>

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

}  // namespace

std::span<const PropertyDef> propertiesOf(ClassByte classByte) {
    switch (classByte) {
        case ClassByte::Form: return kFormProperties;
        case ClassByte::Label: return kLabelProperties;
        case ClassByte::CommandButton: return kCommandButtonProperties;
        case ClassByte::Image: return kImageProperties;
    }
    return {};
}

const PropertyDef* findProperty(ClassByte classByte, std::uint8_t code) {
    const auto table = propertiesOf(classByte);
    const auto found = std::find_if(table.begin(), table.end(), [code](const PropertyDef& p) { return p.opcode == code; });
    return found == table.end() ? nullptr : &*found;
}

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
