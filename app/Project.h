#pragma once

#include "runtime/core/ProjectDescriptor.h"

namespace app {

// The project descriptor that the process entry hands to the start routine.
extern const rt::ProjectDescriptor kProject;

// The object records through which handlers create the default instances.
extern const rt::ObjectRecord& kFrmSlikeRecord;
extern const rt::ObjectRecord& kFrm3Record;
extern const rt::ObjectRecord& kFGlavniRecord;
extern const rt::ObjectRecord& kFrm1Record;
extern const rt::ObjectRecord& kFrm2Record;

// How the run time's global object is made.
extern const rt::CreationRecord kGlobalCreation;

}  // namespace app
