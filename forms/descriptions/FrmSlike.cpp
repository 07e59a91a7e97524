#include "app/Identities.h"
#include "forms/descriptions/FormSources.h"
#include "forms/descriptions/SharedControls.h"
#include "runtime/format/FormatTables.h"

namespace forms::descriptions {

namespace {
// A smaller form that holds only the logo, set in from its top left corner.
constexpr Rect kClientArea = {kClientLeft, kClientTop, 8985, 5670};
constexpr std::int32_t kLogoInset = 240;
}  // namespace

rt::format::FormDescription makeFrmSlike(std::span<const std::uint8_t> logoBitmapFile) {
    return makeDescription(app::ids::kFrmSlikeForm, app::ids::kFrmSlikeInterface,
                           makeFormRecord(kFrmSlikeName, kClientArea, rt::format::kStartUpSystemDefault),
                           {makeImage1(1, logoBitmapFile, kLogoInset, kLogoInset)});
}

}  // namespace forms::descriptions
