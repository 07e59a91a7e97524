#pragma once

#include "runtime/core/ProjectDescriptor.h"

namespace rt {

// The start routine: runs the project on the platform's back end and ends the
// process. The one place where the run meets a back end.
[[noreturn]] void startRun(const ProjectDescriptor& project);

}  // namespace rt
