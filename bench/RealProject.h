#pragma once

#include "runtime/core/Runtime.h"
#include "runtime/qt/QtBackend.h"

namespace bench {

// The real project on the Qt back end, started as the program starts it. Needs a
// QApplication. One at a time, as runs are.
class RealProject {
public:
    RealProject();   // the main form is shown when it returns
    ~RealProject();  // ends the run and deletes every window

    RealProject(const RealProject&) = delete;
    RealProject& operator=(const RealProject&) = delete;

private:
    rt::qt::QtBackend backend_;
    rt::Runtime runtime_;
};

}  // namespace bench
