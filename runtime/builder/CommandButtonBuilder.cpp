/*
 * Turns a button record into one addButton call, with defaults for the properties it does not
 * store.
 */
#include <string_view>

#include "runtime/builder/ClassBuilders.h"
#include "runtime/builder/Defaults.h"
#include "runtime/builder/PropertyValues.h"
#include "runtime/builder/Twips.h"
#include "runtime/format/FormatTables.h"

namespace rt::builder {

// Buttons store no font: they always take the default one.
Status buildCommandButton(const format::Record& record, const BuildTarget& target) {
    namespace op = format::opcode::button;
    // Each default's type decides which type valueOr looks up. The caption has to name its type,
    // since {} gives nothing to deduce from.
    const ButtonSpec spec{
        .rect = twipsToPixels(valueOr(record, op::kRect, defaults::kControlRect), target.dpi),
        .text = valueOr<std::string_view>(record, op::kCaption, {}),
        .font = defaults::kFont,
        .tabPlace = valueOr(record, op::kTabPlace, defaults::kTabPlace),
        .controlIndex = record.index,
    };
    return target.backend.addButton(target.window, spec);
}

}  // namespace rt::builder
