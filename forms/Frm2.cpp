/*
 * Hands the unload of frm2 on to the shared returnToMain.
 */
#include "forms/Frm2.h"

#include "forms/ReturnToMain.h"

namespace forms::frm2 {

rt::Status Form_Unload(rt::Form& me, std::int16_t& /*cancel*/) { return returnToMain(me); }

}  // namespace forms::frm2
