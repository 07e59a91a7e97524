/*
 * Each overridden window call here asks refuses() first, and reaches the real back end only when
 * the answer is false.
 */
#include "RefusingBackend.h"

namespace testing_support {

bool RefusingBackend::refuses(std::string_view call) {
    if (refuseNext != call) return false;
    // Only calls of the chosen name count down: with passing at 2, the first two go through and
    // the third is refused.
    if (passing > 0) {
        --passing;
        return false;
    }
    // Cleared so that one setting refuses one call; later calls of that name pass.
    refuseNext.clear();
    return true;
}

rt::Status RefusingBackend::createWindow(const rt::WindowSpec& spec, rt::WindowId& window) {
    return refuses("createWindow") ? refusal : real_.createWindow(spec, window);
}

rt::Status RefusingBackend::addLabel(rt::WindowId window, const rt::LabelSpec& spec) {
    return refuses("addLabel") ? refusal : real_.addLabel(window, spec);
}

rt::Status RefusingBackend::addButton(rt::WindowId window, const rt::ButtonSpec& spec) {
    return refuses("addButton") ? refusal : real_.addButton(window, spec);
}

rt::Status RefusingBackend::addImage(rt::WindowId window, const rt::ImageSpec& spec) {
    return refuses("addImage") ? refusal : real_.addImage(window, spec);
}

rt::Status RefusingBackend::showWindow(rt::WindowId window) {
    return refuses("showWindow") ? refusal : real_.showWindow(window);
}

}  // namespace testing_support
