#pragma once

#include "runtime/base/Status.h"
#include "runtime/core/Form.h"

namespace forms {

// What the Unload handler of every secondary form does: show the main form again.
// The unload that is under way is not looked at, and the cancel flag is left alone.
rt::Status returnToMain(rt::Form& me);

}  // namespace forms
