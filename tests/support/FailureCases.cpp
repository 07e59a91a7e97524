#include "FailureCases.h"

#include <array>

namespace testing_support {

namespace {

using rt::Operation;

constexpr std::array kCases = {
    // The target cannot be made: nothing was shown, its slot stays empty.
    FailureCase{.name = "TargetCreation",
                .operation = Operation::Create,
                .object = "frm1",
                .target = "frm1",
                .onTheWayBack = false,
                .expected = {.mainLoaded = true, .mainReferences = 1},
                .reportSays = "New of frm1 failed with status 0x80004005"},
    // The target cannot be shown: the main form stays up; the instance made in this press stays in its slot;
    // the temporary was still empty, so the main form is back to the slot's one reference.
    FailureCase{.name = "TargetShow",
                .operation = Operation::Show,
                .object = "frm2",
                .target = "frm2",
                .onTheWayBack = false,
                .expected = {.mainLoaded = true, .targetInSlot = true, .mainReferences = 1, .targetReferences = 1},
                .reportSays =
                    "Show of frm2 failed with status 0x80004005 (interface 32d66df3-305c-41a5-9aa7-c57a328e2bed)"},
    // The global object cannot be made: the target is up beside the main form.
    FailureCase{.name = "GlobalCreation",
                .operation = Operation::Create,
                .object = "Global",
                .target = "frm3",
                .onTheWayBack = false,
                .expected = {.mainLoaded = true,
                             .targetInSlot = true,
                             .targetLoaded = true,
                             .mainReferences = 1,
                             .targetReferences = 1},
                .reportSays = "New of Global failed with status 0x80004005"},
    // The main form cannot be unloaded: both are up; the temporary's reference was given back.
    FailureCase{.name = "MainUnload",
                .operation = Operation::Unload,
                .object = "FGlavni",
                .target = "frm1",
                .onTheWayBack = false,
                .expected = {.mainLoaded = true,
                             .targetInSlot = true,
                             .targetLoaded = true,
                             .globalInSlot = true,
                             .mainReferences = 1,
                             .targetReferences = 1},
                .reportSays = "Unload of Global failed with status 0x80004005"},
    // The main form cannot be shown from the target's Unload handler: the target still stands, its
    // reference given back.
    FailureCase{.name = "MainShowOnTheWayBack",
                .operation = Operation::Show,
                .object = "FGlavni",
                .target = "frm2",
                .onTheWayBack = true,
                .expected = {.targetInSlot = true,
                             .targetLoaded = true,
                             .globalInSlot = true,
                             .mainReferences = 1,
                             .targetReferences = 1},
                .reportSays =
                    "Show of FGlavni failed with status 0x80004005 (interface bd524433-fc80-400c-a3e1-6dc79e335bc7)"},
};

}  // namespace

std::span<const FailureCase> failureCases() { return kCases; }

void PrintTo(const StateAtReport& s, std::ostream* out) {
    *out << "{main loaded " << s.mainLoaded << "; target in slot " << s.targetInSlot << ", loaded " << s.targetLoaded
         << "; global in slot " << s.globalInSlot << "; references main " << s.mainReferences << ", target "
         << s.targetReferences << "}";
}

void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

}  // namespace testing_support
