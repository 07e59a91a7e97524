/*
 * Turns a read description into a hidden window with its controls. The form record makes the
 * window; its id and the back end's resolution then make up the target that each control builder
 * gets. A failure travels up as a Result that says which control failed, and buildForm puts the
 * form's name in front.
 */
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
Result<> buildControls(const format::FormDescription& description, const BuildTarget& target) {
    // The first failure ends the loop. Controls added before it stay in the window until buildForm
    // destroys it.
    for (const format::Record& control : description.controls) {
        const ControlBuilder build = controlBuilderFor(control.classByte);
        if (!build)
            return Failure{status::kInvalidFormat, describeControl(control) + ": the run time has no control of this class"};
        if (const Status result = build(control, target); failed(result))
            return Failure{result, describeControl(control) + ": the window system could not create it"};
    }
    return {};
}

}  // namespace

Result<WindowId> buildForm(const format::FormDescription& description, Backend& backend) {
    const std::string formName(description.form.name);
    WindowId built = kNoWindow;
    if (const Status result = buildFormWindow(description.form, backend, built); failed(result))
        return Failure{result, "form " + formName + ": the window system could not create its window"};
    const BuildTarget target{.backend = backend, .window = built, .dpi = backend.logicalDpi()};
    if (const Result<> controls = buildControls(description, target); failed(controls)) {
        // Takes the controls added so far with it, so the caller has no window to clean up after a
        // failure.
        backend.destroyWindow(built);
        // The status stays the control's own; only the text grows.
        return Failure{controls.status(), "form " + formName + ": " + controls.detail()};
    }
    return built;
}

}  // namespace rt::builder
