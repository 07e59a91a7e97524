#include "forms/Frm3.h"

#include "forms/ReturnToMain.h"

namespace forms::frm3 {

rt::Status Form_Unload(rt::Form& me, std::int16_t& /*cancel*/) { return returnToMain(me); }

}  // namespace forms::frm3
