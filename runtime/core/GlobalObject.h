#pragma once

#include <string_view>

#include "runtime/base/Guid.h"
#include "runtime/base/Result.h"
#include "runtime/core/Object.h"

namespace rt {

class Form;

// The run time's global object: the home of Unload.
class GlobalObject final : public Object {
public:
    static constexpr Guid kClassId = Guid::parse("fcfb3d23-a0fa-1068-a738-08002b3371b5");
    // The identity of the interface that Unload belongs to. The run time names it in
    // reports; its value is the run time's own.
    static constexpr Guid kInterfaceId = Guid::parse("5a3c6f21-8b4e-4d0a-9f61-2e7d4c1b9a38");

    // Raises the form's Unload event, then, unless a handler set the cancel flag,
    // destroys its window and controls. Unloading a form that is not loaded does nothing.
    Result<> Unload(Form& form);

    static constexpr std::string_view kName = "Global";
    std::string_view objectName() const override { return kName; }
};

}  // namespace rt
