#pragma once

#include <string>

#include "runtime/core/ProjectDescriptor.h"
#include "runtime/format/FormDescription.h"

namespace rt {

// A description must be the one the project names: its identity, its highest
// control index, its form's name, and each control listed under the same index,
// name and class. Returns what does not fit, or an empty text when all does.
std::string mismatchWithProject(const ObjectRecord& record, const format::FormDescription& model);

}  // namespace rt
