#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Form.h"
#include "runtime/core/OperationHook.h"

// The failures of a handler's steps, and what stands while their report is up:
// one table, run on the recording back end and on the real Qt back end alike.
namespace testing_support {

// The state of the run while the report of the run-time error is up. "Target" is
// the secondary form that the pressed button opens.
struct StateAtReport {
    bool mainLoaded = false;
    bool targetInSlot = false;
    bool targetLoaded = false;
    bool globalInSlot = false;
    std::uint32_t mainReferences = 0;
    std::uint32_t targetReferences = 0;
    bool operator==(const StateAtReport&) const = default;
};

// The state read off the slots of the main form and of the target, and whether
// the global object's slot is filled.
inline StateAtReport stateAtReport(const rt::Form* main, const rt::Form* target, bool globalInSlot) {
    return {.mainLoaded = main && main->isLoaded(),
            .targetInSlot = target != nullptr,
            .targetLoaded = target && target->isLoaded(),
            .globalInSlot = globalInSlot,
            .mainReferences = main ? main->referenceCount() : 0,
            .targetReferences = target ? target->referenceCount() : 0};
}

// What fails, once. The operation hook refuses an operation before it does
// anything (with 0x80004005); the back end refuses one of its calls (with
// 0x8007000E); or, with neither armed, the target's stored description is
// broken (in the test program that stores it so).
struct Fault {
    rt::Operation operation = rt::Operation::Show;
    const char* object = nullptr;       // the hook refuses `operation` on this object
    const char* backendCall = nullptr;  // or the back end refuses this call: "createWindow", "addLabel", ...
};

struct FailureCase {
    const char* name;
    Fault fault;
    const char* target;  // the secondary form whose button is pressed
    bool onTheWayBack;   // fail while the target is being closed, not while its button is pressed
    StateAtReport expected;
    const char* reportSays;        // what failed, on which object
    const char* status;            // the failing status, as the report writes it
    const char* interfaceOf;       // the form whose interface the status check names, "Global", or none
    const char* detailSays = "";   // why, as the report goes on to say
};

// The faults of the hook and of the back end, which any build of the program can meet.
std::span<const FailureCase> failureCases();
// The faults of a broken stored description of each secondary form, which only the
// test program that stores those broken descriptions meets.
std::span<const FailureCase> brokenDescriptionCases();

// The lines that the report must hold, each a whole line of it: what failed, the
// status, and the interface identity named.
std::vector<std::string> expectedReportLines(const FailureCase& failure);
// Whether the text holds the line as a whole line.
bool holdsLine(std::string_view text, std::string_view line);
// The report's reason, its short lines joined by spaces again; empty without one.
std::string reasonOf(std::string_view text);

void PrintTo(const StateAtReport& state, std::ostream* out);
// Names the case in test listings rather than dumping its bytes.
void PrintTo(const FailureCase& failure, std::ostream* out);

}  // namespace testing_support
