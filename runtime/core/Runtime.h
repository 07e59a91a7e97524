#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/backend/Backend.h"
#include "runtime/base/Result.h"
#include "runtime/base/Status.h"
#include "runtime/core/Form.h"
#include "runtime/core/OperationHook.h"
#include "runtime/core/ProjectDescriptor.h"
#include "runtime/core/RuntimeError.h"

namespace rt {

// One run of a project: the loaded forms, the delivery of events from the back
// end to the handlers, the report of a run-time error and the end of the run.
// There is one at a time, reached by current() on the one thread.
class Runtime final : private BackendListener {
public:
    static constexpr std::string_view kReportTitle = "Lorvane1";
    static constexpr int kExitAfterError = 1;

    Runtime(const ProjectDescriptor& project, Backend& backend);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    // The start routine's body: reads the descriptor (one that it cannot run is a
    // run-time error), creates the start-up form's default instance, loads and
    // shows it, runs the message loop until no form is loaded, releases the
    // default instances and returns the run's exit status.
    int run();

    // The start of a run without its message loop, for tests that drive the loop
    // themselves: returns false when the start failed (already reported).
    bool start();
    // The end of a run: releases the instances in the table of default instances.
    void finish();

    Result<> show(Form& form);
    Result<> unload(Form& form);

    // Hands a run-time error that left a handler to the report and ends the run.
    void raise(const RuntimeError& error);

    const ProjectDescriptor& project() const { return project_; }
    Backend& backend() { return backend_; }
    const std::vector<Form*>& loadedForms() const { return loaded_; }
    bool ending() const { return ending_; }
    std::optional<int> exitStatus() const { return exitStatus_; }

    void setHook(OperationHook* hook) { hook_ = hook; }
    // The hook's word on an operation about to start: a refusal is its failure.
    Result<> hookBefore(Operation operation, std::string_view objectName);
    void hookAfter(Operation operation, std::string_view objectName, Status result);

private:
    void clicked(WindowId window, std::uint16_t controlIndex) override;
    void closeRequested(WindowId window) override;
    void sessionEnding() override;

    Form* formOf(WindowId window) const;
    // An operation between the hook's before and after; a refusal skips the work.
    template <class Work>
    Result<> hooked(Operation operation, const Form& form, Work work);
    Result<> showLoaded(Form& form);
    Result<> unloadLoaded(Form& form);
    Result<> load(Form& form);
    void destroyWindow(Form& form);
    // Calls a bound handler; a run-time error that leaves it is reported here.
    void deliver(Form& form, const ControlEntry& control, std::size_t event, std::int16_t* cancel);
    void end(int exitStatus);

    const ProjectDescriptor& project_;
    Backend& backend_;
    std::vector<Form*> loaded_;  // in order of loading; the table's references keep them alive
    OperationHook* hook_ = nullptr;
    bool ending_ = false;         // the run is ending: no more events are delivered
    bool sessionEnding_ = false;  // the session's end is unloading every form
    bool reported_ = false;       // one run reports one run-time error
    std::optional<int> exitStatus_;
};

}  // namespace rt
