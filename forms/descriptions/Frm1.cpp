/*
 * Builds frm1's description through makeSecondaryForm; its labels and logo hold the indexes 4 to 6
 * although no buttons precede them.
 */
#include "app/Identities.h"
#include "forms/descriptions/FormSources.h"
#include "forms/descriptions/SharedControls.h"

namespace forms::descriptions {

rt::format::FormDescription makeFrm1(std::span<const std::uint8_t> logoBitmapFile) {
    return makeSecondaryForm(kFrm1Name, app::ids::kFrm1Form, app::ids::kFrm1Interface, kIndexesAfterButtons,
                             logoBitmapFile);
}

}  // namespace forms::descriptions
