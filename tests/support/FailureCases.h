#pragma once

#include <cstdint>
#include <ostream>
#include <span>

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

struct FailureCase {
    const char* name;
    rt::Operation operation;  // the operation that is refused, once
    const char* object;       // and the object it is refused on
    const char* target;       // the secondary form whose button is pressed
    bool onTheWayBack;        // fail while the target is being closed, not while its button is pressed
    StateAtReport expected;
    const char* reportSays;
};

std::span<const FailureCase> failureCases();

void PrintTo(const StateAtReport& state, std::ostream* out);
// Names the case in test listings rather than dumping its bytes.
void PrintTo(const FailureCase& failure, std::ostream* out);

}  // namespace testing_support
