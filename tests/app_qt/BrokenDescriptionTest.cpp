/*
 * Starts the program on Qt with one byte of the main form's description broken, and checks that
 * the error box names the record and the offset of that byte. Each case has a function that breaks
 * the bytes and returns the offset to expect. The fixture builds a project around the broken copy
 * before the base class sets up, and hands it over through project(). What is true only while the
 * box is up is captured in onReport and checked after the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QMessageBox>

#include "runtime/format/DescriptionReader.h"
#include "tests/app_qt/QtRunFixture.h"
#include "tests/app_qt/ReportOnScreen.h"

namespace app_qt {
namespace {

// Breaks one byte of the main form's description; returns the offset of the fault that the reader must name.
using Corruption = std::size_t (*)(std::vector<std::uint8_t>& bytes);

struct BrokenCase {
    const char* name;
    Corruption corrupt;
    const char* record;  // as the report names it
};

void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

std::size_t breakMagic(std::vector<std::uint8_t>& bytes) {
    // Flipping all eight bits changes the byte whatever it held before.
    bytes[0] ^= 0xff;
    return 0;
}

// The first control record is Command4's: size, index, name, then its class byte.
std::size_t breakFirstControlsClassByte(std::vector<std::uint8_t>& bytes) {
    // The reader is run on the bytes while they are still whole, to find where the first control
    // record begins.
    const auto model = rt::format::readDescription(bytes);
    if (!model) throw std::logic_error("the description was broken before the test broke it");
    const rt::format::Record& first = model.value().controls.front();
    // The class byte follows 4 bytes of size, 1 of index and the name, which takes 3 bytes more
    // than its characters. For Command4, with 8 characters, that is 4 + 1 + 11 = 16 bytes past the
    // start of the record.
    const std::size_t at = first.offset + 4 + 1 + (2 + first.name.size() + 1);
    bytes[at] = 2;  // no class of the format
    return at;
}

std::size_t breakEndCode(std::vector<std::uint8_t>& bytes) {
    // The end code is the last byte of the description, so the fault lies at the size minus one.
    bytes.back() = 0x05;
    return bytes.size() - 1;
}

// The project with the main form's description replaced by a broken copy, and
// slots of its own so that the program's table stays untouched.
class BrokenDescription : public QtRunFixture, public ::testing::WithParamInterface<BrokenCase> {
protected:
    // The base SetUp comes last, because project() hands out broken, which has to be complete by
    // then.
    void SetUp() override {
        bytes.assign(app::kFGlavniRecord.description.begin(), app::kFGlavniRecord.description.end());
        faultAt = GetParam().corrupt(bytes);
        std::ranges::copy(app::kProject.objects, objects.begin());
        // A record's position is its index in the project's objects, so this is the copy of the
        // main form's own record.
        rt::ObjectRecord& main = objects[app::kFGlavniRecord.position];
        main.description = bytes;
        main.slot = &mainSlot;
        broken = app::kProject;
        broken.objects = objects;
        // Points into this fixture's array, so the run starts from the altered record and not from
        // the program's.
        broken.startupForm = &main;
        broken.globalObject.slot = &globalObjectSlot;
        QtRunFixture::SetUp();
    }

    const rt::ProjectDescriptor& project() const override { return broken; }

    std::vector<std::uint8_t> bytes;
    std::size_t faultAt = 0;
    // Must have room for every object of the project, since the copy in SetUp does not check the
    // size of its target.
    std::array<rt::ObjectRecord, 5> objects{};
    rt::Form* mainSlot = nullptr;
    rt::GlobalObject* globalObjectSlot = nullptr;
    rt::ProjectDescriptor broken{};
};

TEST_P(BrokenDescription, FailsTheStartWithAReportThatNamesTheOffsetAndTheRecord) {
    std::optional<QString> text;
    bool mainMadeButNotLoaded = false;
    bool anyWindowUp = true;
    onReport = [&](QMessageBox& box) {
        text = box.text();
        // The instance is already in its slot when its description turns out to be broken, so the
        // expected state is made but not loaded.
        mainMadeButNotLoaded = mainSlot != nullptr && !mainSlot->isLoaded();
        anyWindowUp = !visibleFormWindows().empty();
        expectReportWhollyVisible(box, std::string("broken-") + GetParam().name);
    };
    // No steps are needed, since the start itself fails.
    EXPECT_EQ(runWithSteps({}), rt::Runtime::kExitAfterError);

    ASSERT_TRUE(text.has_value()) << "no report came up";
    EXPECT_EQ(reportsSeen(), 1);
    // For the broken first byte this gives "FGlavni: header at offset 0".
    const std::string says = "FGlavni: " + std::string(GetParam().record) + " at offset " + std::to_string(faultAt);
    // The report breaks its reason into short lines.
    const QString said = QString(*text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_TRUE(said.contains(QString::fromStdString(says))) << text->toStdString() << "\nshould say: " << says;
    EXPECT_TRUE(text->contains("0x800A0141")) << text->toStdString();
    EXPECT_TRUE(mainMadeButNotLoaded);
    EXPECT_FALSE(anyWindowUp);
    EXPECT_EQ(globalObjectSlot, nullptr);
    EXPECT_EQ(*app::kFGlavniRecord.slot, nullptr) << "the program's own table is not the one in use";
    settle();
    EXPECT_TRUE(formWindows().empty());
}

// The faults lie at the beginning, inside and at the very end of the description, so the reader
// has to keep its offset right all the way through.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenDescription,
                         ::testing::Values(BrokenCase{"Magic", &breakMagic, "header"},
                                           BrokenCase{"ClassByteOfAControl", &breakFirstControlsClassByte,
                                                      "control record 1 (Command4)"},
                                           BrokenCase{"EndCode", &breakEndCode, "end of description"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app_qt
