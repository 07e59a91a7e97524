#include "app/Project.h"
#include "runtime/start/StartRun.h"

// The process entry: the start routine runs the whole project and ends the process.
int main() { rt::startRun(app::kProject); }
