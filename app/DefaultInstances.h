#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

// The run time's working space for the project, beside the table in the data
// area: a word for its record of the project, one for the type library, one for
// each of the four classes in use and one for each form's class. Nothing of the
// project reads or writes it.
struct WorkingSpace {
    std::uintptr_t project = 0;
    std::uintptr_t typeLibrary = 0;
    std::array<std::uintptr_t, 4> classes{};
    std::array<std::uintptr_t, kFormCount> formClasses{};
};

// The program's data area, zeroed at start.
extern DefaultInstances defaultInstances;
extern WorkingSpace workingSpace;

}  // namespace app
