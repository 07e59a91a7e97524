/*
 * Compares the project descriptor, field by field, with separately written expected values. The
 * EachForm tests run once for each expected form and check its record, controls, handlers and
 * event tables, then parse its stored description to see that the two agree. The remaining tests
 * cover the project-wide items, the global object, the class list with its mask, the
 * missing-argument value, and the logo's copies inside the built program. Checks that later lines
 * rely on, such as sizes and non-null pointers, are ASSERTs, which end the test before a bad
 * access.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/DefaultInstances.h"
#include "app/Project.h"
#include "runtime/core/Operations.h"
#include "runtime/core/Variant.h"
#include "runtime/format/DescriptionReader.h"
#include "tests/support/FixedValues.h"

// The project descriptor against the values written out in FixedValues.h.
namespace {

// A class byte outside the expected table still gets a readable text, so a mismatch shows up as a
// failed comparison that names the number.
std::string classNameOf(rt::ClassByte classByte) {
    for (const fixed::ClassValues& c : fixed::kClasses)
        if (c.classByte == static_cast<std::uint8_t>(classByte)) return std::string(c.name);
    return "class byte " + std::to_string(static_cast<int>(classByte));
}

// An unknown class counts as 0 events, so a control of such a class fails the length check as soon
// as its table has an entry.
std::size_t eventCountOf(rt::ClassByte classByte) {
    for (const fixed::ClassValues& c : fixed::kClasses)
        if (c.classByte == static_cast<std::uint8_t>(classByte)) return c.eventCount;
    return 0;
}

// Finds an entry by name, where record.control() finds it by index. The pointer leads into the
// record's own list and is nullptr if the name is absent.
const rt::ControlEntry* listed(const rt::ObjectRecord& record, std::string_view name) {
    const auto found = std::ranges::find(record.controls, name, &rt::ControlEntry::name);
    return found == record.controls.end() ? nullptr : &*found;
}

// An event entry is a variant whose std::monostate alternative stands for no handler.
bool isSet(const rt::EventEntry& entry) { return !std::holds_alternative<std::monostate>(entry); }

// The expected entry is the test parameter, and its position selects the record to compare, so the
// two tables are matched by position and not by name. A form in the wrong place therefore fails on
// its name.
class EachForm : public testing::TestWithParam<fixed::FormEntry> {
protected:
    const fixed::FormEntry& want = GetParam();
    const rt::ObjectRecord& record = app::kProject.objects[want.position];
};

TEST_P(EachForm, StandsAtItsPositionWithItsSlotSizeAndIdentities) {
    ASSERT_EQ(app::kProject.objects.size(), fixed::kForms.size());
    // The identities are a second table in the same order; the check of ids.form below makes sure
    // that it has not slipped against the first.
    const fixed::FormIdentities& ids = fixed::kFormIdentities[want.position];
    EXPECT_EQ(record.name, want.name);
    EXPECT_EQ(ids.form, want.name);
    EXPECT_EQ(record.position, want.position);
    EXPECT_EQ(record.kind, rt::ObjectKind::Form);
    // Compares addresses: the record has to point at this very slot, not at one with equal
    // contents.
    EXPECT_EQ(record.slot, &app::defaultInstances.forms[want.position]) << "its slot is the one at its position";
    EXPECT_EQ(record.description.size(), want.descriptionSize);
    EXPECT_EQ(record.highestControlIndex, want.highestControlIndex);
    EXPECT_EQ(record.objectId->toString(), ids.object);
    EXPECT_EQ(record.formId->toString(), ids.formIdentity);
    EXPECT_EQ(record.secondObjectId->toString(), ids.secondObject);
}

TEST_P(EachForm, ListsItsControlsInTheListedOrder) {
    // Vectors of tuples make the order count as well as the contents, and one comparison reports
    // both lists in full when they differ.
    std::vector<std::tuple<std::string, std::string, std::uint16_t>> listedControls, wanted;
    for (const rt::ControlEntry& c : record.controls)
        listedControls.emplace_back(c.name, classNameOf(c.classByte), c.index);
    for (const fixed::ListedControl& c : want.controls) wanted.emplace_back(c.name, c.className, c.index);
    EXPECT_EQ(listedControls, wanted);
    // The form has an entry of its own among its controls, under a reserved index and with the
    // fixed name "Form" instead of the form's name.
    const rt::ControlEntry* itself = record.control(fixed::kFormItselfIndex);
    ASSERT_NE(itself, nullptr);
    EXPECT_EQ(itself->name, "Form");
}

TEST_P(EachForm, ListsItsHandlersInTheOrderOfTheirEvents) {
    ASSERT_EQ(record.handlers.size(), want.handlers.size());
    for (std::size_t i = 0; i < want.handlers.size(); ++i) {
        // Each expected handler names a control and an entry in that control's event table. The
        // record's handler i must equal what stands in that entry, which ties the flat handler
        // list to the tables.
        const fixed::BoundEvent& bound = want.handlers[i];
        const rt::ControlEntry* control = listed(record, bound.control);
        ASSERT_NE(control, nullptr) << bound.control;
        // Checked before the entry is used as a subscript below.
        ASSERT_LT(bound.entry, control->events->events.size());
        EXPECT_TRUE(isSet(control->events->events[bound.entry])) << bound.control;
        EXPECT_TRUE(record.handlers[i] == control->events->events[bound.entry])
            << "handler " << i << " is not the one bound to " << bound.control;
    }
}

// Each table has one entry for each event of its class; only the bound ones are set.
TEST_P(EachForm, EventTablesHaveTheirClassesLengthAndOnlyTheBoundEntriesSet) {
    // Pairs of control name and entry number. Comparing whole sets catches a bound entry that is
    // missing as well as one that is set without being expected; the order of the handlers is left
    // to the test above.
    std::set<std::pair<std::string, std::size_t>> set, wanted;
    for (const rt::ControlEntry& control : record.controls) {
        ASSERT_NE(control.events, nullptr) << control.name;
        EXPECT_EQ(control.events->events.size(), eventCountOf(control.classByte)) << control.name;
        for (std::size_t i = 0; i < control.events->events.size(); ++i)
            if (isSet(control.events->events[i])) set.emplace(control.name, i);
    }
    for (const fixed::BoundEvent& bound : want.handlers) wanted.emplace(bound.control, bound.entry);
    EXPECT_EQ(set, wanted);
}

// The table of forms and each stored description agree: identity, highest index, size, controls.
TEST_P(EachForm, AgreesWithItsStoredDescription) {
    const auto model = rt::format::readDescription(record.description);
    // The model can be read only if parsing succeeded; otherwise the parser's message explains the
    // failure.
    ASSERT_TRUE(model) << model.error().message();
    EXPECT_EQ(model->header.formId, *record.formId);
    EXPECT_EQ(model->header.highestControlIndex, record.highestControlIndex);
    EXPECT_EQ(model->form.name, record.name);
    for (const rt::format::Record& control : model->controls) {
        // Looked up by index, so the stored order of the controls may differ from the record's.
        const rt::ControlEntry* entry = record.control(control.index);
        ASSERT_NE(entry, nullptr) << control.name;
        EXPECT_EQ(entry->name, control.name);
        EXPECT_EQ(entry->classByte, control.classByte);
    }
    // The model keeps the form apart from its controls, while the record lists it among them: a
    // description with 4 controls needs 5 entries. Together with the lookups above, this also
    // exposes an entry that the description lacks.
    EXPECT_EQ(record.controls.size(), model->controls.size() + 1);
}

// Names each run after its form instead of a number; GoogleTest needs these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ByPosition, EachForm, testing::ValuesIn(fixed::kForms),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectDescriptor, CarriesTheProjectsFixedItems) {
    const rt::ProjectDescriptor& p = app::kProject;
    const fixed::DescriptorValues& want = fixed::kDescriptor;
    EXPECT_EQ(p.name, want.name);
    EXPECT_EQ(p.description, want.description);
    EXPECT_EQ(p.executableName, want.executableName);
    EXPECT_EQ(p.typeLibraryMajor, want.typeLibraryMajor);
    EXPECT_EQ(p.typeLibraryMinor, want.typeLibraryMinor);
    EXPECT_EQ(p.runtimeBuild, want.runtimeBuild);
    EXPECT_EQ(p.runtimeRevision, want.runtimeRevision);
    EXPECT_EQ(p.languageId, want.languageId);
    EXPECT_EQ(p.helpFile, want.helpFile);
    EXPECT_EQ(p.helpContext, want.helpContext);
    EXPECT_EQ(p.threadModel, rt::ThreadModel::SingleThreaded);
    EXPECT_EQ(p.threadCount, want.threadCount);
    // The project starts with a form, so the procedure is null and the form is set.
    EXPECT_EQ(p.startupProcedure, nullptr);
    ASSERT_NE(p.startupForm, nullptr);
    EXPECT_EQ(p.startupForm->name, want.startupForm);
    // The name alone would also match a copy; the address shows that it is the form's one record.
    EXPECT_EQ(p.startupForm, &app::kFGlavniRecord);
    EXPECT_EQ(p.errorHandler, &rt::vbaExceptHandler);
    EXPECT_EQ(p.objectListId->toString(), fixed::kObjectList);

    EXPECT_EQ(p.typeLibrary.name, want.typeLibraryName);
    EXPECT_EQ(p.typeLibrary.majorVersion, want.typeLibraryMajor);
    EXPECT_EQ(p.typeLibrary.minorVersion, want.typeLibraryMinor);
    EXPECT_EQ(p.typeLibrary.locale, want.typeLibraryLocale);
    EXPECT_EQ(p.typeLibrary.id->toString(), fixed::kTypeLibrary);
    EXPECT_EQ(p.typeLibrary.description, want.typeLibraryDescription);
    EXPECT_EQ(p.typeLibrary.helpDirectory, want.typeLibraryHelpDirectory);
}

TEST(ProjectDescriptor, NamesTheGlobalObjectByItsClassAndSlot) {
    const rt::ExternalObject& global = app::kProject.globalObject;
    EXPECT_EQ(global.classId->toString(), fixed::kGlobalObjectClass);
    EXPECT_EQ(global.slot, &app::defaultInstances.global);
    // Asserted, because the lines below read through this pointer.
    ASSERT_EQ(global.creation, &app::kGlobalCreation);
    EXPECT_EQ(global.creation->kind, fixed::kDescriptor.globalCreationKind);
    EXPECT_EQ(global.creation->classId->toString(), fixed::kGlobalObjectClass);
    EXPECT_NE(global.creation->interfaceId, nullptr);
    EXPECT_EQ(global.creation->reserved, fixed::kDescriptor.globalCreationReserved);
}

TEST(ProjectDescriptor, ClassesInUseInTheirOrderWithTheirMask) {
    const rt::ProjectDescriptor& p = app::kProject;
    // The sizes must agree first, since the loop takes its bound from the expected table and
    // indexes both.
    ASSERT_EQ(p.classes.size(), fixed::kClasses.size());
    for (std::size_t i = 0; i < fixed::kClasses.size(); ++i) {
        // Adds the class name to a failure message from inside the loop.
        SCOPED_TRACE(fixed::kClasses[i].name);
        EXPECT_EQ(p.classes[i].name, fixed::kClasses[i].name);
        EXPECT_EQ(static_cast<int>(p.classes[i].classByte), fixed::kClasses[i].classByte);
        EXPECT_EQ(p.classes[i].classId->toString(), fixed::kClasses[i].identity);
    }
    EXPECT_EQ(p.classLibraryId->toString(), fixed::kClassLibrary);
    std::uint32_t mask = 0;
    // The expected values list bit numbers, not the mask: bits 1 and 4, for example, would give 2
    // + 16 = 18. The unsigned 32-bit one keeps a shift up to bit 31 well defined.
    for (int bit : fixed::kControlClassMaskBits) mask |= std::uint32_t{1} << bit;
    EXPECT_EQ(p.controlClassMask, mask);
}

TEST(MissingArgument, IsAnErrorVariantHoldingParamNotFound) {
    EXPECT_EQ(rt::kMissing.type, fixed::kVtError);
    // Compared as unsigned 32-bit values, so the signedness of the stored code does not matter.
    EXPECT_EQ(static_cast<std::uint32_t>(rt::kMissing.value), fixed::kParamNotFound);
    EXPECT_TRUE(rt::kMissing.isMissing());
}

// Binary mode keeps line-end bytes as they are. A file that can't be opened gives an empty vector,
// not an error, so callers have to check the size.
std::vector<char> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Executable, HoldsFiveCopiesOfTheLogoBitmap) {
    const std::vector<char> logo = readFile(LORVANE_LOGO);
    const std::vector<char> program = readFile(LORVANE_EXECUTABLE);
    // Checked before the search: an empty pattern is found wherever the search stands, and a step
    // of its length would never move on.
    ASSERT_EQ(logo.size(), fixed::kPictureFileLength);
    std::size_t copies = 0;
    // Each search resumes just past the copy found, so copies are counted without overlap; the
    // loop ends when search returns the end.
    for (auto at = program.begin();
         (at = std::search(at, program.end(), logo.begin(), logo.end())) != program.end(); at += logo.size())
        ++copies;
    EXPECT_EQ(copies, 5u);
}

}  // namespace
