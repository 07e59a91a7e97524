#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/backend/Backend.h"
#include "runtime/base/Result.h"
#include "runtime/core/Object.h"
#include "runtime/core/ProjectDescriptor.h"
#include "runtime/core/Variant.h"

namespace rt {

// A form's instance. Loading builds its window and controls from its stored
// description; unloading destroys them and leaves the instance, so the next
// Show loads it anew with every property at its designed value.
class Form final : public Object {
public:
    explicit Form(const ObjectRecord& record) : record_(record) {}

    // Loads the form if it is not loaded and shows it. Only the modeless show
    // with no owner is offered: both arguments must be left out.
    Result<> Show(const Variant& modal = kMissing, const Variant& owner = kMissing);

    bool isLoaded() const { return window_ != kNoWindow; }
    const ObjectRecord& record() const { return record_; }
    std::string_view objectName() const override { return record_.name; }

private:
    friend class Runtime;
    ~Form() override;

    const ObjectRecord& record_;
    WindowId window_ = kNoWindow;
    bool unloading_ = false;
    std::size_t loads_ = 0;  // how many times it has been loaded in this run
};

}  // namespace rt
