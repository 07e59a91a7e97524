// A test build of Lorvane1.exe: the project on the Win32 back end, one of whose
// calls is refused as a window system refuses what it cannot make. The build
// fixes which: LORVANE_REFUSED_CALL names the call, LORVANE_PASSING_CALLS how
// many calls of that name go through before it. Nothing is read at run time.
#include <windows.h>

#include "app/Project.h"
#include "runtime/core/Runtime.h"
#include "runtime/win32/Win32Backend.h"
#include "tests/support/RefusingBackend.h"

int main() {
    rt::win32::Win32Backend real(GetModuleHandleW(nullptr));
    testing_support::RefusingBackend backend(real);
    backend.refuseNext = LORVANE_REFUSED_CALL;
    backend.passing = LORVANE_PASSING_CALLS;
    rt::Runtime runtime(app::kProject, backend);
    return runtime.run();
}
