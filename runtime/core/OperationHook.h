#pragma once

#include <string_view>

#include "runtime/base/Status.h"

namespace rt {

enum class Operation { Create, Show, Unload };

// A seam through which tests watch the run time's operations and make a chosen
// one fail. Nothing in a normal run installs one.
class OperationHook {
public:
    virtual ~OperationHook() = default;
    // Called as an operation starts on the named object (a form, or "Global");
    // a failing status makes the operation fail with it before it does anything.
    virtual Status before(Operation operation, std::string_view objectName) = 0;
    // Called as an operation ends, with its result.
    virtual void after(Operation /*operation*/, std::string_view /*objectName*/, Status /*result*/) {}
};

}  // namespace rt
