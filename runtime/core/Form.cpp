#include "runtime/core/Form.h"

#include "runtime/core/Runtime.h"

namespace rt {

Result<> Form::Show(const Variant& modal, const Variant& owner) {
    if (!modal.isMissing() || !owner.isMissing())
        return Failure{status::kInvalidArgument, "only the modeless show with no owner is offered"};
    return Runtime::current().show(*this);
}

// The run time destroys the window before it gives back the last reference.
Form::~Form() = default;

}  // namespace rt
