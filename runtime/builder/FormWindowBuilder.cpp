#include <string_view>

#include "runtime/builder/ClassBuilders.h"
#include "runtime/builder/Defaults.h"
#include "runtime/builder/PropertyValues.h"
#include "runtime/builder/Twips.h"
#include "runtime/format/FormatTables.h"

namespace rt::builder {

namespace {

Placement placementOf(const format::Record& form) {
    const std::uint8_t* position = form.get<std::uint8_t>(format::opcode::form::kStartUpPosition);
    if (!position) return defaults::kPlacement;
    // 2 centres on the screen; 3 and the positions this run time does not offer
    // (0 manual, 1 centre of an owner that a modeless form never has) are the system's place.
    return *position == format::kStartUpCentreScreen ? Placement::CentreScreen : Placement::SystemDefault;
}

// The first two of the nine bytes, little-endian, name the icon group; the rest have no effect here.
int iconGroupOf(const format::Record& form) {
    const auto* bytes = form.get<format::FixedBytes>(format::opcode::form::kIconAndFlags);
    if (!bytes || bytes->bytes.size() < 2) return defaults::kIconGroup;
    return bytes->bytes[0] | bytes->bytes[1] << 8;
}

}  // namespace

// The second text (0x24) is read with the record and has no effect on the window.
Status buildFormWindow(const format::Record& form, Backend& backend, WindowId& window) {
    const int dpi = backend.logicalDpi();
    const format::Rect client = valueOr(form, format::opcode::form::kClientArea, defaults::kClientArea);
    const WindowSpec spec{
        .title = valueOr<std::string_view>(form, format::opcode::form::kCaption, {}),
        .clientWidth = twipsToPixels(client.width, dpi),
        .clientHeight = twipsToPixels(client.height, dpi),
        .placement = placementOf(form),
        .formName = form.name,
        .iconGroup = iconGroupOf(form),
    };
    return backend.createWindow(spec, window);
}

}  // namespace rt::builder
