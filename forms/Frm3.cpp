/*
 * Hands frm3's unload on to returnToMain, from the project's own code section.
 */
#include "forms/Frm3.h"

#include "forms/OwnCode.h"
#include "forms/ReturnToMain.h"

namespace forms::frm3 {

LORVANE_OWN_CODE rt::Status Form_Unload(rt::Form& me, std::int16_t& /*cancel*/) { return returnToMain(me); }

}  // namespace forms::frm3
