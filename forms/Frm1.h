#pragma once

#include <cstdint>

#include "runtime/core/Form.h"
#include "runtime/base/Status.h"

namespace forms::frm1 {

// Closing the form, in whatever way, brings the main form back.
rt::Status Form_Unload(rt::Form& me, std::int16_t& cancel);

}  // namespace forms::frm1
