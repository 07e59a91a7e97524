/*
 * Checks how a stored form record turns into a window: title, client size, form name, placement
 * and icon group. Most tests pass a record to buildWindowOf, which runs buildForm against a fresh
 * backend and returns a copy of the window that backend got. The resolution test calls buildForm
 * itself, because it has to set the backend's dpi before the build reads it. The two parameterised
 * suites vary one property at a time and leave the rest of the record out.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "runtime/builder/FormBuilder.h"
#include "runtime/format/FormatTables.h"
#include "tests/builder/TestRecords.h"
#include "tests/support/RecordingBackend.h"

namespace rt::builder::test {
namespace {

using namespace std::string_view_literals;
using testing_support::RecordingBackend;
namespace op = format::opcode::form;

constexpr std::array<std::uint8_t, 9> kStoredNineBytes = {0x01, 0x00, 0x42, 0x00, 0x23, 0xff, 0xff, 0xff, 0xff};

// Expectations are used here because gtest's ASSERT macros cannot stand in a function that returns
// a value. After a failed build the caller gets an empty Window and its own expectations run
// against that.
RecordingBackend::Window buildWindowOf(const format::Record& form) {
    RecordingBackend backend;
    const Result<WindowId> window = buildForm(description(form), backend);
    // The message is evaluated only when the expectation fails, so error() is never asked of a
    // successful result.
    EXPECT_TRUE(window) << window.error().detail;
    EXPECT_EQ(backend.windows().size(), 1u);
    const auto built = window ? backend.windows().find(window.value()) : backend.windows().end();
    return built == backend.windows().end() ? RecordingBackend::Window{} : built->second;
}

TEST(FormWindowBuild, StoredFormGivesTitleClientSizeAndName) {
    const auto window = buildWindowOf(formRecord({{op::kCaption, "Form1"sv},
                                                  {op::kIconAndFlags, format::FixedBytes{kStoredNineBytes}},
                                                  {op::kSecondText, "Other text"sv},
                                                  {op::kClientArea, format::Rect{60, 345, 9195, 9435}},
                                                  {op::kStartUpPosition, std::uint8_t{2}}}));
    EXPECT_EQ(window.title, "Form1") << "the second text is not the title";
    // A pixel is 15 twips at 96 dpi: 9195 / 15 = 613 and 9435 / 15 = 629. The first two values of
    // the rectangle do not enter the size.
    EXPECT_EQ(window.clientWidth, 613);
    EXPECT_EQ(window.clientHeight, 629);
    EXPECT_EQ(window.formName, "frmTest");
    EXPECT_EQ(window.placement, Placement::CentreScreen);
    EXPECT_EQ(window.iconGroup, 1);
}

TEST(FormWindowBuild, ClientSizeFollowsTheBackendsResolution) {
    RecordingBackend backend;
    backend.dpi = 120;
    // At 120 dpi a pixel is 12 twips. The height lands on an exact half, so this case also fixes
    // that halves round up.
    ASSERT_TRUE(buildForm(description(formRecord({{op::kClientArea, format::Rect{60, 345, 8985, 5670}}})), backend));
    ASSERT_EQ(backend.windows().size(), 1u);
    EXPECT_EQ(backend.windows().begin()->second.clientWidth, 749);  // 748.75
    EXPECT_EQ(backend.windows().begin()->second.clientHeight, 473);  // 472.5
}

struct PlacementCase {
    std::optional<std::uint8_t> stored;
    Placement expected;
};

class FormPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(FormPlacement, FromStartUpPosition) {
    format::PropertyList properties;
    // An empty optional leaves the property out of the record, which is a different input from a
    // stored 0 even though both expect the system default.
    if (GetParam().stored) properties.push_back({op::kStartUpPosition, *GetParam().stored});
    EXPECT_EQ(buildWindowOf(formRecord(properties)).placement, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FormPlacement,
                         testing::Values(PlacementCase{2, Placement::CentreScreen},
                                         PlacementCase{3, Placement::SystemDefault},
                                         PlacementCase{0, Placement::SystemDefault},
                                         PlacementCase{std::nullopt, Placement::SystemDefault}));

struct IconCase {
    std::vector<std::uint8_t> nineBytes;  // empty: not stored
    int expected;
};

class FormIconGroup : public testing::TestWithParam<IconCase> {};

TEST_P(FormIconGroup, FromTheFirstTwoOfTheNineBytes) {
    format::PropertyList properties;
    if (!GetParam().nineBytes.empty())
        properties.push_back({op::kIconAndFlags, format::FixedBytes{GetParam().nineBytes}});
    // The group is byte 0 plus 256 times byte 1, so 34 12 gives 0x1234. The first two rows differ
    // only in byte 0 and expect 1 and 0.
    EXPECT_EQ(buildWindowOf(formRecord(properties)).iconGroup, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormIconGroup,
    testing::Values(IconCase{{0x01, 0x00, 0x42, 0x00, 0x23, 0xff, 0xff, 0xff, 0xff}, 1},
                    IconCase{{0x00, 0x00, 0x42, 0x00, 0x23, 0xff, 0xff, 0xff, 0xff}, 0},
                    IconCase{{0x34, 0x12, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 0x1234},  // little-endian
                    IconCase{{}, 0}));

TEST(FormWindowBuild, FormWithNothingStoredGetsTheDefaults) {
    const auto window = buildWindowOf(formRecord({}));
    EXPECT_EQ(window.title, "");
    EXPECT_EQ(window.clientWidth, 320);
    EXPECT_EQ(window.clientHeight, 240);
    EXPECT_EQ(window.placement, Placement::SystemDefault);
    EXPECT_EQ(window.iconGroup, 0);
}

}  // namespace
}  // namespace rt::builder::test
