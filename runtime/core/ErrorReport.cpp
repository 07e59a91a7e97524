#include "runtime/core/ErrorReport.h"

#include <utility>

namespace rt {

namespace {

constexpr std::string_view kHeading = "Run-time error";
// Narrow enough for the text of a standard message box in its own font, which
// under Wine cuts a longer line at its edge rather than wrapping it cleanly.
constexpr std::size_t kLineLength = 40;

// Breaks the text at spaces into lines of at most kLineLength characters; a
// longer word stands alone on its line.
void appendWrapped(std::vector<std::string>& lines, std::string_view text) {
    std::string line;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
        if (!line.empty() && line.size() + 1 + word.size() > kLineLength) lines.push_back(std::exchange(line, {}));
        if (!line.empty()) line += ' ';
        line += word;
    }
    if (!line.empty()) lines.push_back(line);
}

}  // namespace

ErrorReport::ErrorReport(const RuntimeError& error) {
    lines_.push_back(std::string(error.member().name) + " of " + error.objectName() + " failed.");
    if (!error.detail().empty()) appendWrapped(lines_, "Reason: " + error.detail());
    lines_.push_back("Status: " + formatStatus(error.status()));
    if (error.interfaceId()) lines_.push_back("Interface: " + error.interfaceId()->toString());
}

std::string ErrorReport::boxText() const {
    std::string text(kHeading);
    text += '\n';
    for (const std::string& line : lines_) text += '\n' + line;
    return text;
}

std::string ErrorReport::consoleText(std::string_view programName) const {
    std::string text = std::string(programName) + ": run-time error\n";
    for (const std::string& line : lines_) text += line + '\n';
    return text;
}

}  // namespace rt
