/*
 * Tabulates the ways a button press on FGlavni, or the way back to it, can fail, and turns a row
 * of the table into what the error report must say. A row arms at most one fault, names the
 * secondary form to open and holds the state and texts expected while the report is up.
 * expectedReportLines makes whole lines from a row, which holdsLine can look for in the report's
 * text, while reasonOf rebuilds the wrapped reason that detailSays describes. The tables are
 * constant and the helpers keep no state between calls, so they can be called in any order.
 */
#include "FailureCases.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "runtime/core/GlobalObject.h"
#include "tests/support/FixedValues.h"

namespace testing_support {

namespace {

using rt::Operation;

// The states that the failures leave.
// Nothing was shown: the target could not be made, its slot stays empty.
constexpr StateAtReport kNothingMade = {.mainLoaded = true, .mainReferences = 1};
// The target was made but not shown: the main form stays up; the temporary was still
// empty, so the main form is back to the slot's one reference.
constexpr StateAtReport kTargetNotShown = {
    .mainLoaded = true, .targetInSlot = true, .mainReferences = 1, .targetReferences = 1};
// The target is up beside the main form; the global object could not be made.
constexpr StateAtReport kBothUpNoGlobal = {
    .mainLoaded = true, .targetInSlot = true, .targetLoaded = true, .mainReferences = 1, .targetReferences = 1};
// Both are up: the main form could not be unloaded; the temporary's reference was given back.
constexpr StateAtReport kBothUp = {.mainLoaded = true,
                                   .targetInSlot = true,
                                   .targetLoaded = true,
                                   .globalInSlot = true,
                                   .mainReferences = 1,
                                   .targetReferences = 1};
// On the way back the main form could not be shown: the target still stands, its handler's
// reference given back.
constexpr StateAtReport kMainNotBack = {
    .targetInSlot = true, .targetLoaded = true, .globalInSlot = true, .mainReferences = 1, .targetReferences = 1};

// Leaves backendCall null, so only the hook is armed. The object pointer is stored as given and
// not copied; the rows pass string literals, which last for the whole run.
constexpr Fault refused(Operation operation, const char* object) { return {.operation = operation, .object = object}; }
// Leaves object null, which tells this fault from one of the hook. The operation then stays at its
// default, Show, and names nothing that is to be refused.
constexpr Fault backEndRefuses(const char* call) { return {.backendCall = call}; }

// The expected states follow the steps of a press: make the target, show it, make Global, unload
// FGlavni. A fault in one step leaves what the earlier steps did, so a refused Global already
// finds both forms up. A refused back-end call names the first control of its kind in stored
// order: for addLabel on frm1 that is Label2 with index 4, ahead of Label1 with index 5, while on
// frm3 Label2 has index 3. A new row must keep state, status and texts in step with its fault; the
// array counts its rows itself.
constexpr std::array kCases = {
    FailureCase{.name = "Frm1CannotBeMade",
                .fault = refused(Operation::Create, "frm1"),
                .target = "frm1",
                .onTheWayBack = false,
                .expected = kNothingMade,
                .reportSays = "New of frm1 failed.",
                .status = "0x80004005",
                .interfaceOf = nullptr},
    FailureCase{.name = "GlobalCannotBeMade",
                .fault = refused(Operation::Create, "Global"),
                .target = "frm3",
                .onTheWayBack = false,
                .expected = kBothUpNoGlobal,
                .reportSays = "New of Global failed.",
                .status = "0x80004005",
                .interfaceOf = nullptr},

    // A failing Show names its own target's interface.
    FailureCase{.name = "Frm1ShowRefused",
                .fault = refused(Operation::Show, "frm1"),
                .target = "frm1",
                .onTheWayBack = false,
                .expected = kTargetNotShown,
                .reportSays = "Show of frm1 failed.",
                .status = "0x80004005",
                .interfaceOf = "frm1"},
    FailureCase{.name = "Frm2ShowRefused",
                .fault = refused(Operation::Show, "frm2"),
                .target = "frm2",
                .onTheWayBack = false,
                .expected = kTargetNotShown,
                .reportSays = "Show of frm2 failed.",
                .status = "0x80004005",
                .interfaceOf = "frm2"},
    FailureCase{.name = "Frm3ShowRefused",
                .fault = refused(Operation::Show, "frm3"),
                .target = "frm3",
                .onTheWayBack = false,
                .expected = kTargetNotShown,
                .reportSays = "Show of frm3 failed.",
                .status = "0x80004005",
                .interfaceOf = "frm3"},

    // A failing Unload names the global object's interface, whichever button was pressed.
    FailureCase{.name = "UnloadRefusedAfterFrm1",
                .fault = refused(Operation::Unload, "FGlavni"),
                .target = "frm1",
                .onTheWayBack = false,
                .expected = kBothUp,
                .reportSays = "Unload of Global failed.",
                .status = "0x80004005",
                .interfaceOf = "Global"},
    FailureCase{.name = "UnloadRefusedAfterFrm2",
                .fault = refused(Operation::Unload, "FGlavni"),
                .target = "frm2",
                .onTheWayBack = false,
                .expected = kBothUp,
                .reportSays = "Unload of Global failed.",
                .status = "0x80004005",
                .interfaceOf = "Global"},
    FailureCase{.name = "UnloadRefusedAfterFrm3",
                .fault = refused(Operation::Unload, "FGlavni"),
                .target = "frm3",
                .onTheWayBack = false,
                .expected = kBothUp,
                .reportSays = "Unload of Global failed.",
                .status = "0x80004005",
                .interfaceOf = "Global"},

    // On the way back from each secondary form a failing Show names FGlavni's interface.
    FailureCase{.name = "MainShowRefusedOnTheWayBackFromFrm1",
                .fault = refused(Operation::Show, "FGlavni"),
                .target = "frm1",
                .onTheWayBack = true,
                .expected = kMainNotBack,
                .reportSays = "Show of FGlavni failed.",
                .status = "0x80004005",
                .interfaceOf = "FGlavni"},
    FailureCase{.name = "MainShowRefusedOnTheWayBackFromFrm2",
                .fault = refused(Operation::Show, "FGlavni"),
                .target = "frm2",
                .onTheWayBack = true,
                .expected = kMainNotBack,
                .reportSays = "Show of FGlavni failed.",
                .status = "0x80004005",
                .interfaceOf = "FGlavni"},
    FailureCase{.name = "MainShowRefusedOnTheWayBackFromFrm3",
                .fault = refused(Operation::Show, "FGlavni"),
                .target = "frm3",
                .onTheWayBack = true,
                .expected = kMainNotBack,
                .reportSays = "Show of FGlavni failed.",
                .status = "0x80004005",
                .interfaceOf = "FGlavni"},

    // The back end itself refuses while the target is built, at the press of each button.
    FailureCase{.name = "Frm1WindowRefusedByTheBackEnd",
                .fault = backEndRefuses("createWindow"),
                .target = "frm1",
                .onTheWayBack = false,
                .expected = kTargetNotShown,
                .reportSays = "Show of frm1 failed.",
                .status = "0x8007000E",
                .interfaceOf = "frm1",
                .detailSays = "form frm1: the window system could not create its window"},
    FailureCase{.name = "Frm1LabelRefusedByTheBackEnd",
                .fault = backEndRefuses("addLabel"),
                .target = "frm1",
                .onTheWayBack = false,
                .expected = kTargetNotShown,
                .reportSays = "Show of frm1 failed.",
                .status = "0x8007000E",
                .interfaceOf = "frm1",
                .detailSays = "form frm1: control Label2 (index 4, class 1): the window system could not create it"},
    FailureCase{.name = "Frm1ImageRefusedByTheBackEnd",
                .fault = backEndRefuses("addImage"),
                .target = "frm1",
                .onTheWayBack = false,
                .expected = kTargetNotShown,
                .reportSays = "Show of frm1 failed.",
                .status = "0x8007000E",
                .interfaceOf = "frm1",
                .detailSays = "form frm1: control Image1 (index 6, class 24): the window system could not create it"},
    FailureCase{.name = "Frm2WindowRefusedByTheBackEnd",
                .fault = backEndRefuses("createWindow"),
                .target = "frm2",
                .onTheWayBack = false,
                .expected = kTargetNotShown,
                .reportSays = "Show of frm2 failed.",
                .status = "0x8007000E",
                .interfaceOf = "frm2",
                .detailSays = "form frm2: the window system could not create its window"},
    FailureCase{.name = "Frm2LabelRefusedByTheBackEnd",
                .fault = backEndRefuses("addLabel"),
                .target = "frm2",
                .onTheWayBack = false,
                .expected = kTargetNotShown,
                .reportSays = "Show of frm2 failed.",
                .status = "0x8007000E",
                .interfaceOf = "frm2",
                .detailSays = "form frm2: control Label2 (index 4, class 1): the window system could not create it"},
    FailureCase{.name = "Frm2ImageRefusedByTheBackEnd",
                .fault = backEndRefuses("addImage"),
                .target = "frm2",
                .onTheWayBack = false,
                .expected = kTargetNotShown,
                .reportSays = "Show of frm2 failed.",
                .status = "0x8007000E",
                .interfaceOf = "frm2",
                .detailSays = "form frm2: control Image1 (index 6, class 24): the window system could not create it"},
    FailureCase{.name = "Frm3WindowRefusedByTheBackEnd",
                .fault = backEndRefuses("createWindow"),
                .target = "frm3",
                .onTheWayBack = false,
                .expected = kTargetNotShown,
                .reportSays = "Show of frm3 failed.",
                .status = "0x8007000E",
                .interfaceOf = "frm3",
                .detailSays = "form frm3: the window system could not create its window"},
    FailureCase{.name = "Frm3LabelRefusedByTheBackEnd",
                .fault = backEndRefuses("addLabel"),
                .target = "frm3",
                .onTheWayBack = false,
                .expected = kTargetNotShown,
                .reportSays = "Show of frm3 failed.",
                .status = "0x8007000E",
                .interfaceOf = "frm3",
                .detailSays = "form frm3: control Label2 (index 3, class 1): the window system could not create it"},
    FailureCase{.name = "Frm3ImageRefusedByTheBackEnd",
                .fault = backEndRefuses("addImage"),
                .target = "frm3",
                .onTheWayBack = false,
                .expected = kTargetNotShown,
                .reportSays = "Show of frm3 failed.",
                .status = "0x8007000E",
                .interfaceOf = "frm3",
                .detailSays = "form frm3: control Image1 (index 1, class 24): the window system could not create it"},

    // The back end refuses while FGlavni is built anew on the way back.
    FailureCase{.name = "MainWindowRefusedByTheBackEndOnTheWayBack",
                .fault = backEndRefuses("createWindow"),
                .target = "frm1",
                .onTheWayBack = true,
                .expected = kMainNotBack,
                .reportSays = "Show of FGlavni failed.",
                .status = "0x8007000E",
                .interfaceOf = "FGlavni",
                .detailSays = "form FGlavni: the window system could not create its window"},
    FailureCase{.name = "MainButtonRefusedByTheBackEndOnTheWayBack",
                .fault = backEndRefuses("addButton"),
                .target = "frm2",
                .onTheWayBack = true,
                .expected = kMainNotBack,
                .reportSays = "Show of FGlavni failed.",
                .status = "0x8007000E",
                .interfaceOf = "FGlavni",
                .detailSays =
                    "form FGlavni: control Command4 (index 1, class 4): the window system could not create it"},
    FailureCase{.name = "MainLabelRefusedByTheBackEndOnTheWayBack",
                .fault = backEndRefuses("addLabel"),
                .target = "frm3",
                .onTheWayBack = true,
                .expected = kMainNotBack,
                .reportSays = "Show of FGlavni failed.",
                .status = "0x8007000E",
                .interfaceOf = "FGlavni",
                .detailSays = "form FGlavni: control Label2 (index 4, class 1): the window system could not create it"},
    FailureCase{.name = "MainImageRefusedByTheBackEndOnTheWayBack",
                .fault = backEndRefuses("addImage"),
                .target = "frm2",
                .onTheWayBack = true,
                .expected = kMainNotBack,
                .reportSays = "Show of FGlavni failed.",
                .status = "0x8007000E",
                .interfaceOf = "FGlavni",
                .detailSays = "form FGlavni: control Image1 (index 6, class 24): the window system could not create it"},
};

// Each broken at a different place; the report gives the reader's offset.
constexpr Fault kBrokenAsStored = {};  // nothing is armed: the program stores the broken copy
// The offsets follow from the stored layout and change with it. In frm1 the header takes 93 bytes,
// the form record 61 and the marker after it 1, so Label2's record starts at 155. Its size (4
// bytes), index (1), name length (2), name (6) and closing zero (1) come before the class byte,
// which gives 155 + 14 = 169. The end code of frm3 is the last of 143296 bytes, at offset 143295.
// The magic stands at the very start, hence offset 0 for frm2.
constexpr std::array kBrokenCases = {
    FailureCase{.name = "Frm1DescriptionHasAControlOfNoClass",
                .fault = kBrokenAsStored,
                .target = "frm1",
                .onTheWayBack = false,
                .expected = kTargetNotShown,
                .reportSays = "Show of frm1 failed.",
                .status = "0x800A0141",
                .interfaceOf = "frm1",
                .detailSays = "frm1: control record 1 (Label2) at offset 169: class byte 2 is not a control class"},
    FailureCase{.name = "Frm2DescriptionHasABrokenMagic",
                .fault = kBrokenAsStored,
                .target = "frm2",
                .onTheWayBack = false,
                .expected = kTargetNotShown,
                .reportSays = "Show of frm2 failed.",
                .status = "0x800A0141",
                .interfaceOf = "frm2",
                .detailSays = "frm2: header at offset 0: magic is not ff cc 31 00"},
    FailureCase{.name = "Frm3DescriptionHasABrokenEndCode",
                .fault = kBrokenAsStored,
                .target = "frm3",
                .onTheWayBack = false,
                .expected = kTargetNotShown,
                .reportSays = "Show of frm3 failed.",
                .status = "0x800A0141",
                .interfaceOf = "frm3",
                .detailSays = "frm3: end of description at offset 143295: end code 0x05 is not 04"},
};

// Turns the short name in a row's interfaceOf into the identity text that the report prints. The
// match is exact, including case, and a name that is neither Global nor a listed form throws.
std::string interfaceIdentityOf(std::string_view object) {
    // Global is no form and has no entry in the table searched below, so without this branch its
    // rows would end in the throw.
    if (object == "Global") return rt::GlobalObject::kInterfaceId.toString();
    // Each entry carries several identities of one form; only interfaceIdentity is the one a
    // status check names. The table holds views, so the result is built as a string of its own.
    for (const fixed::FormIdentities& ids : fixed::kFormIdentities)
        if (ids.form == object) return std::string(ids.interfaceIdentity);
    // A mistyped name in a row stops the test here, instead of yielding an empty identity and a
    // puzzling mismatch later.
    throw std::invalid_argument("no object " + std::string(object));
}

}  // namespace

// The span looks straight into the constant table, which lives as long as the program, so callers
// may keep it or references to its rows.
std::span<const FailureCase> failureCases() { return kCases; }

// These rows arm no fault at all: they differ from a normal run only through the descriptions the
// program stores, so arming their fault changes nothing. As above, the span stays valid for the
// whole run.
std::span<const FailureCase> brokenDescriptionCases() { return kBrokenCases; }

// Gives two lines for a row without an interface and three for one with it. For Frm1ShowRefused
// they are "Show of frm1 failed.", "Status: 0x80004005" and "Interface: " followed by frm1's
// interface identity. The row's detailSays is left out, because the report breaks the reason over
// several lines and no single whole line need hold it.
std::vector<std::string> expectedReportLines(const FailureCase& failure) {
    // One operand of the + must be a std::string, since two character pointers cannot be added.
    // Both reportSays and status must be non-null in every row.
    std::vector<std::string> lines = {failure.reportSays, std::string("Status: ") + failure.status};
    // The null test has to come first: interfaceIdentityOf takes a string_view, and building one
    // from a null pointer is undefined. Null marks the failed creations, for which no interface
    // line is expected.
    if (failure.interfaceOf != nullptr) lines.push_back("Interface: " + interfaceIdentityOf(failure.interfaceOf));
    return lines;
}

// A plain search is not enough, as the wanted words may also stand inside a longer line. Each hit
// counts only if it is bounded on both sides by a line feed or an end of the text. A carriage
// return before the line feed would count as part of the line and prevent the match.
bool holdsLine(std::string_view text, std::string_view line) {
    // The search goes on after a rejected hit, because a later one may still be a whole line. With
    // the text "ab\nb" and the line "b", the hit at 1 fails since 'a' stands before it, and the
    // hit at 3 succeeds. Moving on by one character also finds overlapping hits and ends the loop
    // even for an empty line.
    for (std::size_t at = text.find(line); at != std::string_view::npos; at = text.find(line, at + 1)) {
        const std::size_t end = at + line.size();
        // The order of the tests guards the indexing: text[at - 1] is read only when at is above
        // 0, and text[end] only when end is inside the text.
        if ((at == 0 || text[at - 1] == '\n') && (end == text.size() || text[end] == '\n')) return true;
    }
    return false;
}

// Walks the text line by line and collects from "Reason: " up to the next "Status: " line. For
// "Reason: form frm1: the window", "system could not" and "Status: 0x8007000E" on three lines it
// returns "form frm1: the window system could not". Without a Status line after it, everything to
// the end of the text is taken in.
std::string reasonOf(std::string_view text) {
    std::string reason;
    bool inReason = false;
    while (!text.empty()) {
        // On the last line find may return npos, and substr then takes all that is left.
        const std::string_view line = text.substr(0, text.find('\n'));
        // Drops the line and its line feed. The min is needed when the last line has no line feed,
        // since removing more than the view holds is undefined. The line stays usable afterwards,
        // because it points at the characters and not at the shortened view.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (line.starts_with("Reason: ")) {
            inReason = true;
            // Skips the 8 characters of "Reason: ". This assigns rather than appends, so if the
            // text holds a second reason, the later one replaces the first.
            reason = line.substr(8);
        } else if (inReason && !line.starts_with("Status: ")) {
            // The space stands in for the line break. An empty line inside the reason therefore
            // adds just a space.
            reason += ' ';
            reason += line;
        } else {
            // Reached by the Status line and by lines outside a reason. Once the flag is cleared,
            // later lines such as the interface are no longer added.
            inReason = false;
        }
    }
    return reason;
}

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in
// testing_support to be used in failure messages. The flags print as 0 or 1: kNothingMade gives
// "{main loaded 1; target in slot 0, loaded 0; global in slot 0; references main 1, target 0}".
void PrintTo(const StateAtReport& s, std::ostream* out) {
    *out << "{main loaded " << s.mainLoaded << "; target in slot " << s.targetInSlot << ", loaded " << s.targetLoaded
         << "; global in slot " << s.globalInSlot << "; references main " << s.mainReferences << ", target "
         << s.targetReferences << "}";
}

void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

}  // namespace testing_support
