#include "GlobalObject.h"

#include "Runtime.h"

namespace rt {

Status GlobalObject::Unload(Form& form) { return Runtime::current().unload(form); }

}  // namespace rt
