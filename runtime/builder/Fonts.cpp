/*
 * Translates a stored font record into the back end's font, splitting the style byte into three
 * flags.
 */
#include "runtime/builder/Fonts.h"

namespace rt::builder {

FontSpec fontSpecOf(const format::FontRecord& record) {
    // Flags combine: 0x06 gives italic and underline. Bits outside the three masks are ignored.
    return FontSpec{
        .family = record.name,
        .sizeTenThousandths = static_cast<std::int32_t>(record.sizeTenThousandths),
        .weight = record.weight,
        .charset = record.charset,
        .italic = (record.styleFlags & fontstyle::kItalic) != 0,
        .underline = (record.styleFlags & fontstyle::kUnderline) != 0,
        .strikethrough = (record.styleFlags & fontstyle::kStrikethrough) != 0,
    };
}

}  // namespace rt::builder
