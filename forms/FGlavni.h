#pragma once

#include "runtime/base/Status.h"
#include "runtime/core/Form.h"

// The handlers of the main form: each button shows its secondary form, then
// unloads the main form.
namespace forms::FGlavni {

rt::Status Command1_Click(rt::Form& me);  // opens frm1
rt::Status Command3_Click(rt::Form& me);  // opens frm3
rt::Status Command4_Click(rt::Form& me);  // opens frm2

}  // namespace forms::FGlavni
