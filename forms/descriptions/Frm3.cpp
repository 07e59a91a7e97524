#include "app/Identities.h"
#include "forms/descriptions/FormSources.h"
#include "forms/descriptions/SharedControls.h"

namespace forms::descriptions {

namespace {
// frm3 numbers its controls from the logo up, so they stand in the order 3, 2, 1.
constexpr LabelsAndLogoIndexes kCountingDown = {3, 2, 1};
}  // namespace

rt::format::FormDescription makeFrm3(std::span<const std::uint8_t> logoBitmapFile) {
    return makeSecondaryForm(kFrm3Name, app::ids::kFrm3Form, app::ids::kFrm3Interface, kCountingDown, logoBitmapFile);
}

}  // namespace forms::descriptions
