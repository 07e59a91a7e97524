#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Project.h"
#include "runtime/base/Classes.h"
#include "runtime/format/DescriptionReader.h"

namespace {

using rt::ClassByte;

struct Expected {
    const char* name;
    std::size_t size;
    std::uint8_t highestIndex;
    std::size_t boundHandlers;
};

// By position: the table of forms that the descriptor holds.
constexpr Expected kForms[] = {
    {"frmSlike", 143101, 1, 0}, {"frm3", 143296, 3, 1}, {"FGlavni", 143460, 6, 3},
    {"frm1", 143296, 6, 1},     {"frm2", 143296, 6, 1},
};

TEST(ProjectDescriptor, ItsTableOfFormsAgreesWithEveryStoredDescription) {
    ASSERT_EQ(app::kProject.objects.size(), 5u);
    for (std::size_t position = 0; position < 5; ++position) {
        const rt::ObjectRecord& record = app::kProject.objects[position];
        const Expected& expected = kForms[position];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(record.name, expected.name);
        EXPECT_EQ(record.position, position);
        EXPECT_EQ(record.description.size(), expected.size);
        EXPECT_EQ(record.highestControlIndex, expected.highestIndex);
        EXPECT_EQ(record.handlers.size(), expected.boundHandlers);

        const auto model = rt::format::readDescription(record.description);
        ASSERT_TRUE(model) << model.error().message();
        EXPECT_EQ(model->header.formId, *record.formId);
        EXPECT_EQ(model->header.highestControlIndex, record.highestControlIndex);
        EXPECT_EQ(model->header.remainingLength + 89, record.description.size());
        EXPECT_EQ(model->form.name, record.name);

        // Every stored control is listed under its index, name and class; the form itself under 65535.
        ASSERT_EQ(record.controls.size(), model->controls.size() + 1);
        for (const rt::format::Record& control : model->controls) {
            const rt::ControlEntry* entry = record.control(control.index);
            ASSERT_NE(entry, nullptr) << control.name;
            EXPECT_EQ(entry->name, control.name);
            EXPECT_EQ(entry->classByte, control.classByte);
        }
        const rt::ControlEntry* itself = record.control(rt::kFormItselfIndex);
        ASSERT_NE(itself, nullptr);
        EXPECT_EQ(itself->name, "Form");
        EXPECT_EQ(itself->classByte, ClassByte::Form);
    }
    EXPECT_EQ(app::kProject.startupForm, &app::kFGlavniRecord);
    EXPECT_EQ(app::kProject.startupForm->name, "FGlavni");
}

TEST(ProjectDescriptor, OnlyTheSixHandlersAreBoundAndEachTableHasItsClassesLength) {
    std::vector<std::string> bound;
    for (const rt::ObjectRecord& record : app::kProject.objects) {
        for (const rt::ControlEntry& control : record.controls) {
            ASSERT_NE(control.events, nullptr);
            EXPECT_EQ(control.events->events.size(), rt::eventCount(control.classByte)) << control.name;
            for (std::size_t i = 0; i < control.events->events.size(); ++i) {
                const rt::EventEntry& entry = control.events->events[i];
                if (std::holds_alternative<std::monostate>(entry)) continue;
                bound.push_back(std::string(record.name) + "." + std::string(control.name) + "#" + std::to_string(i));
                EXPECT_NE(std::find(record.handlers.begin(), record.handlers.end(), entry), record.handlers.end())
                    << "a bound handler is in its form's list of handlers";
            }
        }
    }
    std::sort(bound.begin(), bound.end());
    EXPECT_EQ(bound, (std::vector<std::string>{"FGlavni.Command1#0", "FGlavni.Command3#0", "FGlavni.Command4#0",
                                               "frm1.Form#8", "frm2.Form#8", "frm3.Form#8"}));
}

TEST(ProjectDescriptor, CarriesTheProjectsFixedItems) {
    const rt::ProjectDescriptor& p = app::kProject;
    EXPECT_EQ(p.name, "Lorvane1");
    EXPECT_EQ(p.description, "Lorvane1");
    EXPECT_EQ(p.typeLibrary.name, "Lorvane1");
    EXPECT_EQ(p.typeLibrary.majorVersion, 1);
    EXPECT_EQ(p.typeLibrary.minorVersion, 0);
    EXPECT_EQ(p.typeLibrary.id->toString(), "dc7edd43-3aea-4165-8a9e-163d9a3c8aaf");
    EXPECT_EQ(p.objectListId->toString(), "86056873-1fee-4cb5-916a-47875a07da95");
    EXPECT_EQ(p.languageId, 0x0409u);
    EXPECT_EQ(p.threadCount, 1u);
    EXPECT_EQ(p.startupProcedure, nullptr);
    EXPECT_EQ(p.globalObject.classId->toString(), "fcfb3d23-a0fa-1068-a738-08002b3371b5");
    EXPECT_EQ(p.globalObject.creation->kind, 2u);
    EXPECT_EQ(p.globalObject.creation->reserved, 0u);
    std::uint32_t expectedMask = 0;
    for (int bit : {1, 4, 12, 13, 14, 15, 20, 21, 24}) expectedMask |= 1u << bit;
    EXPECT_EQ(p.controlClassMask, expectedMask);
    ASSERT_EQ(p.classes.size(), 4u);
    EXPECT_EQ(p.classes[0].name, "Image");
    EXPECT_EQ(p.classes[1].name, "Form");
    EXPECT_EQ(p.classes[2].name, "Label");
    EXPECT_EQ(p.classes[3].name, "CommandButton");
}

std::vector<char> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Executable, HoldsFiveCopiesOfTheLogoBitmap) {
    const std::vector<char> logo = readFile(LORVANE_LOGO);
    const std::vector<char> program = readFile(LORVANE_EXECUTABLE);
    ASSERT_EQ(logo.size(), 142902u);
    std::size_t copies = 0;
    for (auto at = program.begin();
         (at = std::search(at, program.end(), logo.begin(), logo.end())) != program.end(); at += logo.size())
        ++copies;
    EXPECT_EQ(copies, 5u);
}

}  // namespace
