#pragma once

#include "runtime/backend/Backend.h"
#include "runtime/base/Result.h"
#include "runtime/format/FormDescription.h"

namespace rt::builder {

// Builds the window of a read description and its controls through the back
// end, hidden, converting twips to the back end's pixels. On failure destroys
// what it had built and returns the failing status with the reason.
Result<WindowId> buildForm(const format::FormDescription& description, Backend& backend);

}  // namespace rt::builder
