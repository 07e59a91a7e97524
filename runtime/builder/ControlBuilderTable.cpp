/*
 * Finds the function that builds a control from its class byte, by a search through a small
 * constant table.
 */
#include <array>

#include "runtime/builder/ClassBuilders.h"

namespace rt::builder {

namespace {

struct ControlBuilderEntry {
    ClassByte classByte;
    ControlBuilder build;
};

// Form has no entry, so a form record among the controls gets nullptr, which buildControls reports
// as an invalid format.
constexpr std::array kControlBuilders{
    ControlBuilderEntry{ClassByte::Label, &buildLabel},
    ControlBuilderEntry{ClassByte::CommandButton, &buildCommandButton},
    ControlBuilderEntry{ClassByte::Image, &buildImage},
};

}  // namespace

ControlBuilder controlBuilderFor(ClassByte classByte) {
    for (const ControlBuilderEntry& entry : kControlBuilders)
        if (entry.classByte == classByte) return entry.build;
    return nullptr;
}

}  // namespace rt::builder
