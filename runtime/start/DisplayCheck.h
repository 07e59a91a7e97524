#pragma once

#include <optional>
#include <string>

namespace rt {

// Why the X display that Qt is about to open cannot be opened, in a few words
// that name it ("no X server answers at \":5\""), or nothing when it can be, or
// when Qt will use another window system. Qt itself would abort the process.
std::optional<std::string> displayProblem();

}  // namespace rt
