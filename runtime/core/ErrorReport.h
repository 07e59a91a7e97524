#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/RuntimeError.h"

namespace rt {

// What the user is told of a run-time error: a few short lines (what failed,
// why when that is known, the status, the interface), each of which stands
// whole on one line of a standard message box. The box and standard error show
// the same lines.
class ErrorReport {
public:
    explicit ErrorReport(const RuntimeError& error);

    const std::vector<std::string>& lines() const { return lines_; }
    // The message box's text: a heading, a blank line, the lines.
    std::string boxText() const;
    // Standard error's text: the program's name and the heading, then the lines.
    std::string consoleText(std::string_view programName) const;

private:
    std::vector<std::string> lines_;
};

}  // namespace rt
