/*
 * Builds the constant description of the project that main hands to the start routine. The data is
 * layered: handlers are bound into event tables, control lists point at the tables, form entries
 * view the lists, and byPosition turns the entries into object records with a position and a slot.
 * The descriptor gathers the records with the class list, the type library's data and the data
 * area, and the references at the end give handlers the same records by name. The layers are
 * constants, but the slots they point at are filled during the run.
 */
#include "app/Project.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "FormDescriptions.h"
#include "app/DefaultInstances.h"
#include "app/Identities.h"
#include "forms/FGlavni.h"
#include "forms/Frm1.h"
#include "forms/Frm2.h"
#include "forms/Frm3.h"
#include "forms/OwnCode.h"
#include "runtime/core/GlobalObject.h"
#include "runtime/core/Operations.h"

namespace app {

namespace {

using rt::ClassByte;
using rt::ControlEntry;
using rt::EventTable;
using rt::kFormItselfIndex;
namespace descriptions = forms::descriptions;

// Event tables. Only the three buttons' Click and the secondary forms' Unload are bound.
constexpr auto kUnboundFormEntries = rt::noEvents<ClassByte::Form>();
// One table for each class serves its controls that bind nothing, so the five images share
// kUnboundImage. Command buttons have no such table because each of the three has a handler.
constexpr auto kUnboundLabelEntries = rt::noEvents<ClassByte::Label>();
constexpr auto kUnboundImageEntries = rt::noEvents<ClassByte::Image>();
constexpr EventTable kUnboundForm{.events = kUnboundFormEntries};
constexpr EventTable kUnboundLabel{.events = kUnboundLabelEntries};
constexpr EventTable kUnboundImage{.events = kUnboundImageEntries};

// A handler is named twice, here to bind it to its control's event and again in its form's handler
// array further down. Adding or removing one means changing both.
constexpr auto kCommand1Entries =
    rt::bindEvent<ClassByte::CommandButton>(rt::event::kCommandButtonClick, &forms::FGlavni::Command1_Click);
constexpr auto kCommand3Entries =
    rt::bindEvent<ClassByte::CommandButton>(rt::event::kCommandButtonClick, &forms::FGlavni::Command3_Click);
constexpr auto kCommand4Entries =
    rt::bindEvent<ClassByte::CommandButton>(rt::event::kCommandButtonClick, &forms::FGlavni::Command4_Click);
constexpr EventTable kCommand1Events{.events = kCommand1Entries};
constexpr EventTable kCommand3Events{.events = kCommand3Entries};
constexpr EventTable kCommand4Events{.events = kCommand4Entries};

constexpr auto kFrm1FormEntries = rt::bindEvent<ClassByte::Form>(rt::event::kFormUnload, &forms::frm1::Form_Unload);
constexpr auto kFrm2FormEntries = rt::bindEvent<ClassByte::Form>(rt::event::kFormUnload, &forms::frm2::Form_Unload);
constexpr auto kFrm3FormEntries = rt::bindEvent<ClassByte::Form>(rt::event::kFormUnload, &forms::frm3::Form_Unload);
constexpr EventTable kFrm1FormEvents{.events = kFrm1FormEntries};
constexpr EventTable kFrm2FormEvents{.events = kFrm2FormEntries};
constexpr EventTable kFrm3FormEvents{.events = kFrm3FormEntries};

// Bound handlers, one for each bound event, in the order of the events.
constexpr std::array<rt::EventEntry, 3> kFGlavniHandlers = {
    &forms::FGlavni::Command1_Click, &forms::FGlavni::Command3_Click, &forms::FGlavni::Command4_Click};
// frmSlike has no such array: it binds nothing, and its entry below passes {} for an empty span.
constexpr std::array<rt::EventEntry, 1> kFrm1Handlers = {&forms::frm1::Form_Unload};
constexpr std::array<rt::EventEntry, 1> kFrm2Handlers = {&forms::frm2::Form_Unload};
constexpr std::array<rt::EventEntry, 1> kFrm3Handlers = {&forms::frm3::Form_Unload};

// Control lists, in listed order; the form itself under index 65535.
constexpr std::array kFrmSlikeControls = {
    ControlEntry{"Image1", ClassByte::Image, 1, &kUnboundImage},
    ControlEntry{"Form", ClassByte::Form, kFormItselfIndex, &kUnboundForm},
};
// Place and index are independent: Image1 stands last here but has index 1. The form's own entry
// also changes place from list to list and is told by kFormItselfIndex.
constexpr std::array kFrm3Controls = {
    ControlEntry{"Label1", ClassByte::Label, 2, &kUnboundLabel},
    ControlEntry{"Label2", ClassByte::Label, 3, &kUnboundLabel},
    ControlEntry{"Form", ClassByte::Form, kFormItselfIndex, &kFrm3FormEvents},
    ControlEntry{"Image1", ClassByte::Image, 1, &kUnboundImage},
};
constexpr std::array kFGlavniControls = {
    ControlEntry{"Form", ClassByte::Form, kFormItselfIndex, &kUnboundForm},
    ControlEntry{"Image1", ClassByte::Image, 6, &kUnboundImage},
    ControlEntry{"Command1", ClassByte::CommandButton, 3, &kCommand1Events},
    ControlEntry{"Command3", ClassByte::CommandButton, 2, &kCommand3Events},
    ControlEntry{"Command4", ClassByte::CommandButton, 1, &kCommand4Events},
    ControlEntry{"Label1", ClassByte::Label, 5, &kUnboundLabel},
    ControlEntry{"Label2", ClassByte::Label, 4, &kUnboundLabel},
};
// The indexes are 4 to 6, the same that Label2, Label1 and Image1 have in FGlavni, so three
// controls go with a highest index of 6.
constexpr std::array kFrm1Controls = {
    ControlEntry{"Label1", ClassByte::Label, 5, &kUnboundLabel},
    ControlEntry{"Label2", ClassByte::Label, 4, &kUnboundLabel},
    ControlEntry{"Image1", ClassByte::Image, 6, &kUnboundImage},
    ControlEntry{"Form", ClassByte::Form, kFormItselfIndex, &kFrm1FormEvents},
};
constexpr std::array kFrm2Controls = {
    ControlEntry{"Label1", ClassByte::Label, 5, &kUnboundLabel},
    ControlEntry{"Label2", ClassByte::Label, 4, &kUnboundLabel},
    ControlEntry{"Image1", ClassByte::Image, 6, &kUnboundImage},
    ControlEntry{"Form", ClassByte::Form, kFormItselfIndex, &kFrm2FormEvents},
};

// A form's entry without its position: the place of an entry in the list below
// is its position, and its position is the number of its slot.
struct FormEntry {
    std::string_view name;
    std::span<const std::uint8_t> description;
    // The largest index in the control list apart from kFormItselfIndex, and not a count: frm3
    // uses 1, 2 and 3 and gives 3, while frm1 uses only 4, 5 and 6 and gives 6. It is written by
    // hand, so it must follow changes to the list.
    std::uint8_t highestControlIndex;
    std::span<const rt::EventEntry> handlers;
    const rt::Guid* objectId;
    const rt::Guid* formId;
    const rt::Guid* secondObjectId;
    std::span<const ControlEntry> controls;
};

// Copies each entry into a record and adds the two values that follow from its place. The third
// entry, FGlavni, gets position 2 and the address of defaultInstances.forms[2], so moving an entry
// moves its slot as well. The list must have kFormCount entries: one too many does not compile,
// but a missing one leaves a blank record at the end.
constexpr std::array<rt::ObjectRecord, kFormCount> byPosition(const std::array<FormEntry, kFormCount>& entries) {
    std::array<rt::ObjectRecord, kFormCount> records{};
    for (std::uint16_t position = 0; position < kFormCount; ++position) {
        const FormEntry& e = entries[position];
        // The slot's address is a constant because defaultInstances has static storage; only its
        // content changes during the run.
        records[position] = {.name = e.name,
                             .position = position,
                             .kind = rt::ObjectKind::Form,
                             .description = e.description,
                             .highestControlIndex = e.highestControlIndex,
                             .handlers = e.handlers,
                             .objectId = e.objectId,
                             .formId = e.formId,
                             .secondObjectId = e.secondObjectId,
                             .controls = e.controls,
                             .slot = &defaultInstances.forms[position]};
    }
    return records;
}

// The forms in the order of their positions.
constexpr std::array<rt::ObjectRecord, kFormCount> kObjects = byPosition({{
    {"frmSlike", descriptions::kFrmSlike, 1, {}, &ids::kFrmSlikeObject, &ids::kFrmSlikeForm,
     &ids::kFrmSlikeSecondObject, kFrmSlikeControls},
    {"frm3", descriptions::kFrm3, 3, kFrm3Handlers, &ids::kFrm3Object, &ids::kFrm3Form, &ids::kFrm3SecondObject,
     kFrm3Controls},
    {"FGlavni", descriptions::kFGlavni, 6, kFGlavniHandlers, &ids::kFGlavniObject, &ids::kFGlavniForm,
     &ids::kFGlavniSecondObject, kFGlavniControls},
    {"frm1", descriptions::kFrm1, 6, kFrm1Handlers, &ids::kFrm1Object, &ids::kFrm1Form, &ids::kFrm1SecondObject,
     kFrm1Controls},
    {"frm2", descriptions::kFrm2, 6, kFrm2Handlers, &ids::kFrm2Object, &ids::kFrm2Form, &ids::kFrm2SecondObject,
     kFrm2Controls},
}});

// A form's record by its name; a name that no entry has does not compile.
consteval const rt::ObjectRecord& recordNamed(std::string_view name) {
    // Searches kObjects itself and not a copy, so the reference returned stays valid for the whole
    // run.
    for (const rt::ObjectRecord& record : kObjects)
        if (record.name == name) return record;
    // Constant evaluation cannot get past a throw, which is what makes an unknown name a compile
    // error.
    throw "no form of this name";
}

// In the order in which the classes first appear when the control lists are read by position:
// Image and Form in frmSlike, Label in frm3, CommandButton in FGlavni. WorkingSpace has room for
// four classes, so a fifth needs a larger array there.
constexpr std::array kClasses = {
    rt::ClassReference{"Image", ClassByte::Image, &rt::classid::kImage},
    rt::ClassReference{"Form", ClassByte::Form, &rt::classid::kForm},
    rt::ClassReference{"Label", ClassByte::Label, &rt::classid::kLabel},
    rt::ClassReference{"CommandButton", ClassByte::CommandButton, &rt::classid::kCommandButton},
};

// The bits of the four class bytes, and five more that stand for no class of any form here.
constexpr std::uint32_t kControlClassMask = rt::classBit(ClassByte::Label) | rt::classBit(ClassByte::CommandButton) |
                                            rt::classBit(ClassByte::Form) | rt::classBit(ClassByte::Image) |
                                            1u << 12 | 1u << 14 | 1u << 15 | 1u << 20 | 1u << 21;

}  // namespace

// A constexpr object would have internal linkage; the extern declaration in Project.h is what
// makes this one and kProject visible to other files.
constexpr rt::CreationRecord kGlobalCreation{2, &rt::GlobalObject::kClassId, &rt::GlobalObject::kInterfaceId, 0};

// The startup entry is a form, FGlavni, and no procedure. The bounds of ownCode are symbols of the
// kind that the linker defines around a named section, so they follow the code's size without an
// edit here. The sizes in dataArea come from sizeof and likewise follow changes to the two
// structures.
constexpr rt::ProjectDescriptor kProject{
    .name = "Lorvane1",
    .description = "Lorvane1",
    .executableName = "Lorvane1",
    .typeLibraryMajor = 1,
    .typeLibraryMinor = 0,
    .runtimeBuild = 8176,
    .runtimeRevision = 10,
    .languageId = 0x0409,
    .helpFile = "",
    .helpContext = 0,
    .threadModel = rt::ThreadModel::SingleThreaded,
    .threadCount = 1,
    .startupProcedure = nullptr,
    .startupForm = &recordNamed("FGlavni"),
    .objects = kObjects,
    .classes = kClasses,
    .classLibraryId = &rt::classid::kClassLibrary,
    .controlClassMask = kControlClassMask,
    .globalObject = {&rt::GlobalObject::kClassId, &kGlobalCreation, &defaultInstances.global},
    .typeLibrary = {"Lorvane1", 1, 0, 0, &ids::kTypeLibrary, "", ""},
    .objectListId = &ids::kObjectList,
    .ownCode = {__start_owncode, __stop_owncode},
    .errorHandler = &rt::vbaExceptHandler,
    .dataArea = {&defaultInstances, sizeof defaultInstances, &workingSpace, sizeof workingSpace},
};

// References into kObjects, so a handler and the descriptor's startupForm mean the same record for
// FGlavni. They are bound at compile time and so can be used while other files' globals are still
// being initialised.
const rt::ObjectRecord& kFrmSlikeRecord = recordNamed("frmSlike");
const rt::ObjectRecord& kFrm3Record = recordNamed("frm3");
const rt::ObjectRecord& kFGlavniRecord = recordNamed("FGlavni");
const rt::ObjectRecord& kFrm1Record = recordNamed("frm1");
const rt::ObjectRecord& kFrm2Record = recordNamed("frm2");

}  // namespace app
