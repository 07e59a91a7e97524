/*
 * Logs the calls a build makes and keeps their arguments for tests to look at afterwards. The
 * create and add calls go through record() first, which logs the name and decides whether this is
 * the call told to fail. A failing call therefore shows up in calls but adds nothing to the vector
 * of its kind.
 */
#include "tests/builder/RecordingBackend.h"

#include <utility>

namespace rt::builder::test {

void RecordingBackend::failCall(std::string name, int occurrence, Status status) {
    failingCall_ = std::move(name);
    failingOccurrence_ = occurrence;
    failingStatus_ = status;
}

RecordingBackend::Font RecordingBackend::copyOf(const FontSpec& font) {
    return {std::string(font.family), font.sizeTenThousandths, font.weight, font.charset,
            font.italic,              font.underline,          font.strikethrough};
}

Status RecordingBackend::record(const std::string& name) {
    calls.push_back(name);
    // The counter moves only for the name set to fail. After failCall("addLabel", 2, s) the first
    // addLabel succeeds, the second returns s and the third succeeds again, since 3 is not 2.
    if (name == failingCall_ && ++counts_[name] == failingOccurrence_) return failingStatus_;
    return status::kOk;
}

Status RecordingBackend::createWindow(const WindowSpec& spec, WindowId& window) {
    if (const Status result = record("createWindow"); failed(result)) return result;
    windows.push_back({std::string(spec.title), spec.clientWidth, spec.clientHeight, spec.placement,
                       std::string(spec.formName), spec.iconGroup});
    // The first window gets id 101. A failed call returns earlier, so it uses up no id and leaves
    // the caller's variable as it was.
    window = ++lastWindow_;
    return status::kOk;
}

Status RecordingBackend::addLabel(WindowId window, const LabelSpec& spec) {
    if (const Status result = record("addLabel"); failed(result)) return result;
    labels.push_back({window, spec.rect, std::string(spec.text), copyOf(spec.font), spec.tabPlace});
    return status::kOk;
}

Status RecordingBackend::addButton(WindowId window, const ButtonSpec& spec) {
    if (const Status result = record("addButton"); failed(result)) return result;
    buttons.push_back({window, spec.rect, std::string(spec.text), copyOf(spec.font), spec.tabPlace, spec.controlIndex});
    return status::kOk;
}

Status RecordingBackend::addImage(WindowId window, const ImageSpec& spec) {
    if (const Status result = record("addImage"); failed(result)) return result;
    images.push_back({window, spec.rect, spec.bitmapFile});
    return status::kOk;
}

void RecordingBackend::destroyWindow(WindowId window) {
    // Logged directly and not through record(), as there is no status to return and so no way to
    // make this call fail.
    calls.push_back("destroyWindow");
    destroyed.push_back(window);
}

}  // namespace rt::builder::test
