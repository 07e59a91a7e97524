#pragma once

#include <cstdint>

#include "runtime/base/Status.h"
#include "runtime/core/Form.h"

namespace forms::frm1 {

// Closing the form, in whatever way, brings the main form back.
rt::Status Form_Unload(rt::Form& me, std::int16_t& cancel);

}  // namespace forms::frm1
