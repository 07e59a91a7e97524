/*
 * Finds the logo by reading the main form's description anew on each call and searching its
 * controls. A description that does not read, or that holds no picture, ends the process, so a
 * caller never gets an empty result for a missing picture.
 */
#include "bench/StoredLogo.h"

#include <cstdio>
#include <cstdlib>

#include "app/Project.h"
#include "runtime/format/DescriptionReader.h"
#include "runtime/format/FormatTables.h"

namespace bench {

std::span<const std::uint8_t> storedLogo() {
    const auto model = rt::format::readDescription(app::kFGlavniRecord.description);
    if (!model) {
        std::fprintf(stderr, "bench: the main form's description does not read: %s\n",
                     model.error().message().c_str());
        std::exit(1);
    }
    for (const rt::format::Record& control : model.value().controls) {
        // The first image control with a picture wins; one without a picture is passed over and
        // the search goes on.
        if (control.classByte != rt::ClassByte::Image) continue;
        if (const auto* picture = control.get<rt::format::Picture>(rt::format::opcode::image::kPicture))
            return picture->bitmapFile;  // points into the stored description, not into the model
    }
    std::fprintf(stderr, "bench: the main form's description holds no picture\n");
    std::exit(1);
}

}  // namespace bench
