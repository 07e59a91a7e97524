#include <cstdlib>

#include <QApplication>

#include "runtime/core/Runtime.h"
#include "runtime/qt/QtBackend.h"
#include "runtime/start/StartRun.h"

namespace rt {

namespace {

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
    // Everything of the run is destroyed before the process ends.
    std::exit(runOnQt(project));
}

}  // namespace rt
