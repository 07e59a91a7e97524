/*
 * Turns a label record into one addLabel call. Unlike a button, a label can store a font of its
 * own.
 */
#include <string_view>

#include "runtime/builder/ClassBuilders.h"
#include "runtime/builder/Defaults.h"
#include "runtime/builder/Fonts.h"
#include "runtime/builder/PropertyValues.h"
#include "runtime/builder/Twips.h"
#include "runtime/format/FormatTables.h"

namespace rt::builder {

Status buildLabel(const format::Record& record, const BuildTarget& target) {
    namespace op = format::opcode::label;
    // Null when the record stores no font. A stored font is taken whole, with no field filled in
    // from the default one.
    const format::FontRecord* font = record.get<format::FontRecord>(op::kFont);
    const LabelSpec spec{
        .rect = twipsToPixels(valueOr(record, op::kRect, defaults::kControlRect), target.dpi),
        .text = valueOr<std::string_view>(record, op::kCaption, {}),
        .font = font ? fontSpecOf(*font) : defaults::kFont,
        .tabPlace = valueOr(record, op::kTabPlace, defaults::kTabPlace),
    };
    return target.backend.addLabel(target.window, spec);
}

}  // namespace rt::builder
