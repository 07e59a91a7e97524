#include "runtime/builder/ClassBuilders.h"
#include "runtime/builder/Defaults.h"
#include "runtime/builder/PropertyValues.h"
#include "runtime/builder/Twips.h"
#include "runtime/format/FormatTables.h"

namespace rt::builder {

// The back end draws the picture at its own size; the rectangle's size matters
// only for an image with no picture.
Status buildImage(const format::Record& record, const BuildTarget& target) {
    namespace op = format::opcode::image;
    const format::Picture* picture = record.get<format::Picture>(op::kPicture);
    const ImageSpec spec{
        .rect = twipsToPixels(valueOr(record, op::kRect, defaults::kControlRect), target.dpi),
        .bitmapFile = picture ? picture->bitmapFile : std::span<const std::uint8_t>{},
    };
    return target.backend.addImage(target.window, spec);
}

}  // namespace rt::builder
