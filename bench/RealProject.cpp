/*
 * Ties a run of the project to an object's lifetime: construction starts it or ends the process,
 * and destruction finishes it and then carries out the deletions still queued.
 */
#include "bench/RealProject.h"

#include <cstdio>
#include <cstdlib>

#include "app/Project.h"
#include "bench/PaintWatcher.h"

namespace bench {

RealProject::RealProject() : runtime_(app::kProject, backend_) {
    if (!runtime_.start()) {
        std::fprintf(stderr, "bench: the project did not start\n");
        std::exit(1);
    }
}

RealProject::~RealProject() {
    runtime_.finish();
    deleteDeferred();
}

}  // namespace bench
