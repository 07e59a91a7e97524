#pragma once

#include <string>

#include "runtime/backend/Backend.h"
#include "runtime/base/Status.h"
#include "runtime/format/FormDescription.h"

namespace rt::builder {

// Builds the window of a read description and its controls through the back
// end, hidden, converting twips to the back end's pixels. On failure returns a
// failing status, destroys what it had built and says why in `detail`.
Status buildForm(const format::FormDescription& description, Backend& backend, WindowId& window,
                 std::string& detail);

}  // namespace rt::builder
