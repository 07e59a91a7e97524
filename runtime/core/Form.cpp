#include "Form.h"

#include "Runtime.h"

namespace rt {

Status Form::Show(const Variant& modal, const Variant& owner) {
    Runtime& runtime = Runtime::current();
    if (!modal.isMissing() || !owner.isMissing()) {
        runtime.setErrorDetail("only the modeless show with no owner is offered");
        return status::kInvalidArgument;
    }
    return runtime.show(*this);
}

// The run time destroys the window before it gives back the last reference.
Form::~Form() = default;

}  // namespace rt
