#pragma once

#include <array>
#include <cstddef>

namespace rt {
class Form;
class GlobalObject;
}  // namespace rt

namespace app {

// How many forms the project holds.
inline constexpr std::size_t kFormCount = 5;

// The table of default instances: a slot for each form, numbered by the form's
// position in the project, and one for the run time's global object. Each is
// empty until the first use of its object and then holds one reference for the
// whole run.
struct DefaultInstances {
    std::array<rt::Form*, kFormCount> forms{};  // by position
    rt::GlobalObject* global = nullptr;
};

// In the program's data area, zeroed at start.
extern DefaultInstances defaultInstances;

}  // namespace app
