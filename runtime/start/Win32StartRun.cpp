#include <cstdlib>

#include <windows.h>

#include "runtime/core/Runtime.h"
#include "runtime/start/StartRun.h"
#include "runtime/win32/Win32Backend.h"

namespace rt {

namespace {

int runOnWin32(const ProjectDescriptor& project) {
    win32::Win32Backend backend(GetModuleHandleW(nullptr));
    Runtime runtime(project, backend);
    return runtime.run();
}

}  // namespace

void startRun(const ProjectDescriptor& project) {
    // Everything of the run is destroyed before the process ends.
    std::exit(runOnWin32(project));
}

}  // namespace rt
