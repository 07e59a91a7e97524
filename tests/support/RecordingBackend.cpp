/*
 * Plays a window system in memory for tests. The calls that build or show a window go through
 * record() first, which logs them and may answer with a planned failure; windows_ changes only
 * after it succeeds. The message loop runs the test's queued steps, which can reach the listener
 * through click(), close() and endSession(), so setListener() has to come before those.
 */
#include "RecordingBackend.h"

namespace testing_support {

RecordingBackend::Font RecordingBackend::copyOf(const rt::FontSpec& font) {
    return {std::string(font.family), font.sizeTenThousandths, font.weight, font.charset,
            font.italic,              font.underline,          font.strikethrough};
}

rt::Status RecordingBackend::record(std::string_view call) {
    calls.emplace_back(call);
    // A match is used up: with failNext set to "addLabel", the first addLabel returns failStatus
    // and the second succeeds.
    if (failNext != call) return rt::status::kOk;
    failNext.clear();
    return failStatus;
}

rt::Status RecordingBackend::createWindow(const rt::WindowSpec& spec, rt::WindowId& window) {
    if (rt::Status s = record("createWindow"); rt::failed(s)) return s;
    // Ids only count up, so the id of a destroyed window does not come to name a later one.
    window = nextId_++;
    windows_[window] = Window{std::string(spec.title), std::string(spec.formName), spec.clientWidth,
                              spec.clientHeight, spec.placement, spec.iconGroup, {}, 0};
    return rt::status::kOk;
}

rt::Status RecordingBackend::addLabel(rt::WindowId window, const rt::LabelSpec& spec) {
    if (rt::Status s = record("addLabel"); rt::failed(s)) return s;
    // at() throws std::out_of_range for a window that is not open, where operator[] would quietly
    // make one.
    windows_.at(window).controls.push_back(
        {"label", spec.rect, std::string(spec.text), copyOf(spec.font), spec.tabPlace, 0, {}});
    return rt::status::kOk;
}

rt::Status RecordingBackend::addButton(rt::WindowId window, const rt::ButtonSpec& spec) {
    if (rt::Status s = record("addButton"); rt::failed(s)) return s;
    windows_.at(window).controls.push_back(
        {"button", spec.rect, std::string(spec.text), copyOf(spec.font), spec.tabPlace, spec.controlIndex, {}});
    return rt::status::kOk;
}

rt::Status RecordingBackend::addImage(rt::WindowId window, const rt::ImageSpec& spec) {
    if (rt::Status s = record("addImage"); rt::failed(s)) return s;
    windows_.at(window).controls.push_back({"image", spec.rect, {}, {}, 0, 0, spec.bitmapFile});
    return rt::status::kOk;
}

rt::Status RecordingBackend::showWindow(rt::WindowId window) {
    if (rt::Status s = record("showWindow"); rt::failed(s)) return s;
    ++windows_.at(window).shows;
    return rt::status::kOk;
}

void RecordingBackend::destroyWindow(rt::WindowId window) {
    calls.emplace_back("destroyWindow");
    // An unknown id is noted too; the erase then does nothing.
    destroyed.push_back(window);
    windows_.erase(window);
}

int RecordingBackend::runMessageLoop() {
    while (!quitStatus && !script.empty()) {
        // Taken off the queue before it runs, so a step may itself add to script.
        auto step = std::move(script.front());
        script.pop_front();
        step();
    }
    return quitStatus.value_or(-1);  // -1: the script ran out while the run went on
}

void RecordingBackend::quit(int exitStatus) {
    // The first status wins: quit(3) and then quit(0) leaves 3.
    if (!quitStatus) quitStatus = exitStatus;
}

void RecordingBackend::showErrorReport(std::string_view title, std::string_view text) {
    reports.emplace_back(title, text);
    // Runs after the report is stored, so the hook finds it at the back of reports.
    if (onReport) onReport();
}

rt::WindowId RecordingBackend::windowOf(std::string_view formName) const {
    // The map is ordered by id, so of two open windows of one form the earlier is found.
    for (const auto& [id, window] : windows_)
        if (window.formName == formName) return id;
    return rt::kNoWindow;
}

}  // namespace testing_support
