#include "runtime/builder/FormBuilder.h"

#include <string>

#include "runtime/builder/BuildTarget.h"
#include "runtime/builder/ClassBuilders.h"

namespace rt::builder {

namespace {

std::string describeControl(const format::Record& control) {
    return "control " + std::string(control.name) + " (index " + std::to_string(control.index) + ", class " +
           std::to_string(static_cast<int>(control.classByte)) + ")";
}

// Builds the controls in stored order; on failure says which one and why.
Status buildControls(const format::FormDescription& description, const BuildTarget& target, std::string& detail) {
    for (const format::Record& control : description.controls) {
        const ControlBuilder build = controlBuilderFor(control.classByte);
        if (!build) {
            detail = describeControl(control) + ": the run time has no control of this class";
            return status::kInvalidFormat;
        }
        if (const Status result = build(control, target); failed(result)) {
            detail = describeControl(control) + ": the window system could not create it";
            return result;
        }
    }
    return status::kOk;
}

}  // namespace

Status buildForm(const format::FormDescription& description, Backend& backend, WindowId& window,
                 std::string& detail) {
    const std::string formName(description.form.name);
    window = kNoWindow;
    WindowId built = kNoWindow;
    if (const Status result = buildFormWindow(description.form, backend, built); failed(result)) {
        detail = "form " + formName + ": the window system could not create its window";
        return result;
    }
    const BuildTarget target{.backend = backend, .window = built, .dpi = backend.logicalDpi()};
    if (const Status result = buildControls(description, target, detail); failed(result)) {
        backend.destroyWindow(built);
        detail = "form " + formName + ": " + detail;
        return result;
    }
    window = built;
    return status::kOk;
}

}  // namespace rt::builder
