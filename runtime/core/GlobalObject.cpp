/*
 * Hands Unload to the current run, so one must exist when it is called.
 */
#include "runtime/core/GlobalObject.h"

#include "runtime/core/Runtime.h"

namespace rt {

Result<> GlobalObject::Unload(Form& form) { return Runtime::current().unload(form); }

}  // namespace rt
