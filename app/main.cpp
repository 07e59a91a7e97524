#include "app/Project.h"
#include "runtime/core/Runtime.h"

// The process entry: the start routine runs the whole project and ends the process.
int main() { rt::startRun(app::kProject); }
