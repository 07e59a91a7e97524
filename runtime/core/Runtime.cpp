/*
 * Carries one run of a project from its start to its exit status. Starting creates the start-up
 * form and shows it, which loads its window; the message loop then turns back-end callbacks into
 * handler calls through deliver(). Show and Unload calls come back here, pass the hook and change
 * the list of loaded forms. The run ends when the last form is unloaded, a run-time error is
 * raised or the session ends; these paths meet in end(), which marks the run as ending, destroys
 * the remaining windows and tells the back end to quit. finish() then releases the instances.
 */
#include "runtime/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "runtime/builder/FormBuilder.h"
#include "runtime/core/ErrorReport.h"
#include "runtime/core/Operations.h"
#include "runtime/core/ProjectFit.h"
#include "runtime/format/DescriptionReader.h"

namespace rt {

namespace {

Runtime* theRuntime = nullptr;

// What in a descriptor keeps this run time from running it: a run begins with the
// start-up form on the one thread, and runs no code of the project before it.
std::optional<std::string> whyNotRunnable(const ProjectDescriptor& project) {
    if (project.startupProcedure != nullptr) return "it has a start-up procedure, which this run time does not run";
    if (project.startupForm == nullptr) return "it names no start-up form";
    if (project.threadModel != ThreadModel::SingleThreaded || project.threadCount != 1)
        return "it declares " + std::to_string(project.threadCount) + " threads, and this run time runs one";
    return std::nullopt;
}

}  // namespace

Runtime::Runtime(const ProjectDescriptor& project, Backend& backend) : project_(project), backend_(backend) {
    assert(theRuntime == nullptr && "one run at a time");
    theRuntime = this;
    backend_.setListener(this);
}

// finish() must come first, while current() still answers and the back end still has its listener.
// After run() it finds the slots already empty and has nothing to release.
Runtime::~Runtime() {
    finish();
    backend_.setListener(nullptr);
    theRuntime = nullptr;
}

Runtime& Runtime::current() {
    assert(theRuntime != nullptr);
    return *theRuntime;
}

bool Runtime::exists() { return theRuntime != nullptr; }

int Runtime::run() {
    if (!start()) {
        finish();
        return exitStatus_.value_or(kExitAfterError);
    }
    const int loopStatus = backend_.runMessageLoop();
    finish();
    // A status recorded by end() wins; the loop's own value counts only if the loop returned
    // without end() having been called.
    return exitStatus_.value_or(loopStatus);
}

bool Runtime::start() {
    if (const std::optional<std::string> why = whyNotRunnable(project_)) {
        raise(RuntimeError(status::kInvalidArgument, std::string(project_.name), std::nullopt, member::kStart,
                           "the project descriptor cannot be run: " + *why));
        return false;
    }
    const ObjectRecord& startup = *project_.startupForm;
    try {
        // Both steps can fail in their own way: the creation throws, while Show returns a status
        // that is turned into the same exception, so one catch reports either.
        Form& form = fetch(*startup.slot, startup);
        const Result<> shown = form.Show();
        // The start knows the form by its record, which names no interface.
        if (failed(shown))
            throw RuntimeError(shown.status(), std::string(form.objectName()), std::nullopt, member::kShow,
                               shown.detail());
    } catch (const RuntimeError& error) {
        raise(error);
        return false;
    }
    return true;
}

void Runtime::finish() {
    // The instances still in the table are released, by position.
    for (const ObjectRecord& record : project_.objects) {
        Form* form = *record.slot;
        if (form == nullptr) continue;
        // The window goes without an Unload event, so no handler can cancel at this point.
        if (form->isLoaded()) destroyWindow(*form);
        *record.slot = nullptr;
        // Gives back the slot's reference. The slot was emptied before this, so the table never
        // points to a deleted instance.
        form->release();
    }
    if (GlobalObject* global = *project_.globalObject.slot) {
        *project_.globalObject.slot = nullptr;
        global->release();
    }
}

Result<> Runtime::hookBefore(Operation operation, std::string_view objectName) {
    if (hook_ == nullptr) return {};
    const Status verdict = hook_->before(operation, objectName);
    if (failed(verdict)) return Failure{verdict, "the operation was refused"};
    return Result<>(verdict);
}

void Runtime::hookAfter(Operation operation, std::string_view objectName, Status result) {
    if (hook_ != nullptr) hook_->after(operation, objectName, result);
}

template <class Work>
Result<> Runtime::hooked(Operation operation, const Form& form, Work work) {
    // A refusal skips the work, but the after-hook still runs and receives the refusing status, so
    // the two calls stay paired.
    Result<> result = hookBefore(operation, form.objectName());
    if (!failed(result)) result = work();
    hookAfter(operation, form.objectName(), result.status());
    return result;
}

Result<> Runtime::show(Form& form) {
    return hooked(Operation::Show, form, [&] { return showLoaded(form); });
}

Result<> Runtime::showLoaded(Form& form) {
    // Refusing here keeps a form from being loaded while end() is emptying the list or after it
    // has done so.
    if (ending_) return Failure{status::kRunEnding, "the run is ending"};
    if (!form.isLoaded()) {
        Result<> loaded = load(form);
        if (failed(loaded)) return loaded;
    }
    if (const Status shown = backend_.showWindow(form.window_); failed(shown))
        return Failure{shown, "the window system could not show the window"};
    return {};
}

Result<> Runtime::load(Form& form) {
    const ObjectRecord& record = form.record();
    const std::string name(record.name);
    const auto model = format::readDescription(record.description);
    if (!model) return Failure{status::kInvalidFormat, name + ": " + model.error().message()};
    if (std::string mismatch = mismatchWithProject(record, model.value()); !mismatch.empty())
        return Failure{status::kInvalidFormat, "the description of " + name + " does not fit the project: " + mismatch};
    // Each bound event table's sink must answer for itself before events reach it.
    for (const ControlEntry& control : record.controls) {
        Object* sink = nullptr;
        if (control.events == nullptr || failed(control.events->queryInterface(form, kIUnknown, &sink)))
            return Failure{status::kFail, name + ": the events of " + std::string(control.name) + " have no sink"};
        control.events->release(*sink);
    }
    // The window is built only after every check has passed, and the form's fields change only
    // once it exists, so a failed load leaves the form unloaded.
    const Result<WindowId> window = builder::buildForm(model.value(), backend_);
    if (!window) return Failure{window.error().status, name + ": " + window.error().detail};
    form.window_ = window.value();
    // Tells this load from earlier ones of the same instance; sessionEnding() relies on it.
    ++form.loads_;
    loaded_.push_back(&form);
    return {};
}

Result<> Runtime::unload(Form& form) {
    return hooked(Operation::Unload, form, [&] { return unloadLoaded(form); });
}

Result<> Runtime::unloadLoaded(Form& form) {
    if (ending_) return Failure{status::kRunEnding, "the run is ending"};
    // The second test covers a handler that unloads its own form again during the Unload event:
    // the inner call succeeds at once instead of raising the event without end.
    if (!form.isLoaded() || form.unloading_) return {};
    form.unloading_ = true;
    std::int16_t cancel = 0;
    if (const ControlEntry* itself = form.record().control(kFormItselfIndex))
        deliver(form, *itself, event::kFormUnload, &cancel);
    form.unloading_ = false;
    // An error in the handler has already gone through raise() and end(), which destroyed the
    // windows. Going on would destroy this one a second time.
    if (ending_) return Failure{status::kRunEnding, "the run is ending"};
    // A cancelled unload counts as success: the caller gets no error and the form stays loaded.
    if (cancel != 0) return {};
    destroyWindow(form);
    // Unloading the last form is what ends a normal run, with exit status 0.
    if (loaded_.empty()) end(0);
    return {};
}

void Runtime::destroyWindow(Form& form) {
    // The form is marked unloaded and leaves the list before the back end acts, so a callback
    // during the destruction no longer finds it through formOf().
    const WindowId window = std::exchange(form.window_, kNoWindow);
    std::erase(loaded_, &form);
    backend_.destroyWindow(window);
}

void Runtime::deliver(Form& form, const ControlEntry& control, std::size_t event, std::int16_t* cancel) {
    // The event number is a position in the control's table; a number past its end, like an empty
    // entry below, means that no handler is bound.
    if (control.events == nullptr || event >= control.events->events.size()) return;
    const EventEntry& entry = control.events->events[event];
    if (std::holds_alternative<std::monostate>(entry)) return;
    // Without a handler named by the project, the error goes to vbaExceptHandler, which passes it
    // to raise() on the current run.
    const ErrorHandler onError = project_.errorHandler ? project_.errorHandler : &vbaExceptHandler;
    try {
        // Stands in for the cancel flag when the caller passed none, so that a handler of the
        // cancelling kind still has something to write to.
        std::int16_t unused = 0;
        Status result = status::kOk;
        if (const auto* handler = std::get_if<FormEventHandler>(&entry))
            result = (*handler)(form);
        else if (const auto* handler = std::get_if<CancelEventHandler>(&entry))
            result = (*handler)(form, cancel != nullptr ? *cancel : unused);
        if (failed(result))
            throw RuntimeError(result, std::string(control.name), std::nullopt, Member{0, "event handler"},
                               "a handler returned a failing status");
    } catch (const RuntimeError& error) {
        onError(error);
    } catch (const std::bad_alloc&) {
        onError(RuntimeError(status::kOutOfMemory, std::string(form.objectName()), std::nullopt,
                             Member{0, "event handler"}, "out of memory"));
    }
}

void Runtime::raise(const RuntimeError& error) {
    // A further error, such as one that arises while the first is being reported, is dropped, so
    // there is one report.
    if (reported_) return;
    reported_ = true;
    ending_ = true;  // nothing more reaches a handler while the report is up
    const ErrorReport report(error);
    std::fputs(report.consoleText(kReportTitle).c_str(), stderr);
    std::fflush(stderr);
    backend_.showErrorReport(kReportTitle, report.boxText());
    end(kExitAfterError);
}

void Runtime::end(int exitStatus) {
    ending_ = true;
    // The first status stays: after an error has set 1, a later end(0) cannot turn the run into a
    // success.
    if (!exitStatus_) exitStatus_ = exitStatus;
    while (!loaded_.empty()) destroyWindow(*loaded_.back());
    backend_.quit(*exitStatus_);
}

Form* Runtime::formOf(WindowId window) const {
    for (Form* form : loaded_)
        if (form->window_ == window) return form;
    return nullptr;
}

void Runtime::clicked(WindowId window, std::uint16_t controlIndex) {
    if (ending_) return;
    Form* form = formOf(window);
    if (form == nullptr) return;
    const ControlEntry* control = form->record().control(controlIndex);
    // The click's event number has its meaning in a command button's table, so other classes must
    // not reach the delivery with it.
    if (control == nullptr || control->classByte != ClassByte::CommandButton) return;
    deliver(*form, *control, event::kCommandButtonClick, nullptr);
}

void Runtime::closeRequested(WindowId window) {
    if (ending_) return;
    // A close that the run time itself refuses leaves the form loaded; an error
    // raised by the form's own handler has been reported in the delivery.
    if (Form* form = formOf(window)) static_cast<void>(unload(*form));
}

void Runtime::sessionEnding() {
    if (ending_ || sessionEnding_) return;
    sessionEnding_ = true;
    // Each loaded form is unloaded once, newest first, so that a form its handler
    // loads again (the main form, shown by a secondary form's handler) is unloaded too.
    std::vector<std::pair<Form*, std::size_t>> done;  // a form and how many loads it had had
    // Stops handlers that keep loading forms again: with two forms in the project, at most four
    // unloads are tried.
    const std::size_t bound = 2 * project_.objects.size();
    for (std::size_t round = 0; round < bound && !ending_ && !loaded_.empty(); ++round) {
        // A form whose handler cancelled is still at load 1, matches its noted pair and is
        // skipped; one loaded again is at load 2, matches none and gets another unload.
        auto next = std::find_if(loaded_.rbegin(), loaded_.rend(), [&](Form* form) {
            return std::find(done.begin(), done.end(), std::pair{form, form->loads_}) == done.end();
        });
        if (next == loaded_.rend()) break;
        // The pointer is taken out before the unload, which can change the list and invalidate the
        // iterator.
        Form* form = *next;
        done.emplace_back(form, form->loads_);
        static_cast<void>(unload(*form));  // as for a close: the run ends below whatever this unload did
    }
    // Reached with the run still going when, for example, a handler cancelled; end() then destroys
    // those windows without asking again.
    if (!ending_) end(0);
}

}  // namespace rt
