#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>

#include "runtime/core/Runtime.h"
#include "runtime/qt/QtBackend.h"
#include "runtime/start/DisplayCheck.h"
#include "runtime/start/StartRun.h"

namespace rt {

namespace {

constexpr int kExitNoDisplay = 1;

// The program reads no command line: Qt sees only the program's name.
int runOnQt(const ProjectDescriptor& project) {
    static char programName[] = "Lorvane1";
    static char* arguments[] = {programName, nullptr};
    int argumentCount = 1;
    QApplication application(argumentCount, arguments);
    qt::QtBackend backend;
    Runtime runtime(project, backend);
    return runtime.run();
}

}  // namespace

void startRun(const ProjectDescriptor& project) {
    // Checked before Qt, which would abort with advice to reinstall.
    if (const std::optional<std::string> problem = displayProblem()) {
        std::fprintf(stderr, "%s: no display could be opened: %s\n", std::string(Runtime::kReportTitle).c_str(),
                     problem->c_str());
        std::exit(kExitNoDisplay);
    }
    // Everything of the run is destroyed before the process ends.
    std::exit(runOnQt(project));
}

}  // namespace rt
