/*
 * Builds frm2's description through makeSecondaryForm; with the indexes 4, 5 and 6, three controls
 * give a highest index of 6.
 */
#include "app/Identities.h"
#include "forms/descriptions/FormSources.h"
#include "forms/descriptions/SharedControls.h"

namespace forms::descriptions {

rt::format::FormDescription makeFrm2(std::span<const std::uint8_t> logoBitmapFile) {
    return makeSecondaryForm(kFrm2Name, app::ids::kFrm2Form, app::ids::kFrm2Interface, kIndexesAfterButtons,
                             logoBitmapFile);
}

}  // namespace forms::descriptions
