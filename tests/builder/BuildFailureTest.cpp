/*
 * Checks what building a form leaves behind when it fails partway, either because the back end
 * refuses a call or because a control's class cannot be built. A recording back end is told which
 * call to fail, and its list of calls and destroyed windows then shows whether the build stopped
 * and rolled back. The error must carry the status and name the part that failed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "runtime/builder/FormBuilder.h"
#include "runtime/format/FormatTables.h"
#include "tests/builder/TestRecords.h"
#include "tests/support/RecordingBackend.h"

namespace rt::builder::test {
namespace {

using namespace std::string_view_literals;
using testing_support::RecordingBackend;

// One control of each kind, in a fixed order, so the full call sequence is createWindow,
// addButton, addLabel, addImage and a failure can be set at each.
format::FormDescription threeControls() {
    return description(formRecord({{format::opcode::form::kCaption, "Form1"sv}}),
                       {controlRecord(1, "Command1", ClassByte::CommandButton, {}),
                        controlRecord(2, "Label1", ClassByte::Label, {}),
                        controlRecord(3, "Image1", ClassByte::Image, {})});
}

struct FailingCall {
    const char* call;
    const char* named;  // what the detail names
    // Includes the refused call itself, and the rollback where there is one.
    std::vector<std::string> callsMade;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FailingCall& c, std::ostream* os) { *os << c.call; }

class BackendFailure : public testing::TestWithParam<FailingCall> {};

TEST_P(BackendFailure, ReturnsItsStatusAndDestroysWhatWasBuilt) {
    const auto model = threeControls();
    RecordingBackend backend;
    backend.failNext = GetParam().call;
    backend.failStatus = status::kOutOfMemory;
    const Result<WindowId> window = buildForm(model, backend);
    ASSERT_FALSE(window);
    EXPECT_EQ(window.error().status, status::kOutOfMemory);
    // When addLabel is refused, the button is already in the window, destroyWindow follows at once
    // and addImage is never called.
    EXPECT_EQ(backend.calls, GetParam().callsMade) << "stops at the failure, then rolls back";
    const std::string& detail = window.error().detail;
    EXPECT_NE(detail.find("frmTest"), std::string::npos) << detail;
    EXPECT_NE(detail.find(GetParam().named), std::string::npos) << detail;
}

// The createWindow row has no destroyWindow, because a refused window leaves nothing to roll back.
INSTANTIATE_TEST_SUITE_P(
    Table, BackendFailure,
    testing::Values(FailingCall{"createWindow", "window", {"createWindow"}},
                    FailingCall{"addButton", "Command1", {"createWindow", "addButton", "destroyWindow"}},
                    FailingCall{"addLabel", "Label1", {"createWindow", "addButton", "addLabel", "destroyWindow"}},
                    FailingCall{"addImage", "Image1",
                                {"createWindow", "addButton", "addLabel", "addImage", "destroyWindow"}}),
    [](const auto& info) { return std::string(info.param.call); });

// The call list holds only names; this test checks that the rollback is given the right window id,
// and only once.
TEST(BuildFailure, RollbackDestroysTheWindowThatWasCreated) {
    const auto model = threeControls();
    RecordingBackend backend;
    backend.failNext = "addImage";
    backend.failStatus = status::kInvalidFormat;
    ASSERT_FALSE(buildForm(model, backend));
    ASSERT_EQ(backend.destroyed.size(), 1u);
    EXPECT_EQ(backend.destroyed[0], 101u) << "the id that createWindow gave";
}

class ClassWithNoControl : public testing::TestWithParam<ClassByte> {};

TEST_P(ClassWithNoControl, IsAFormatErrorThatNamesTheControl) {
    // The valid label comes first, so the window already has a control when the build meets the
    // class it cannot make.
    const auto model = description(formRecord({}), {controlRecord(1, "Label1", ClassByte::Label, {}),
                                                    controlRecord(2, "Mystery", GetParam(), {})});
    RecordingBackend backend;
    const Result<WindowId> window = buildForm(model, backend);
    ASSERT_FALSE(window);
    EXPECT_EQ(window.error().status, status::kInvalidFormat);
    EXPECT_EQ(backend.destroyed.size(), 1u);
    EXPECT_NE(window.error().detail.find("Mystery"), std::string::npos) << window.error().detail;
}

// Form is a class of the format but not one that can stand as a control; the other two are cast
// from plain numbers.
INSTANTIATE_TEST_SUITE_P(Table, ClassWithNoControl,
                         testing::Values(ClassByte::Form, static_cast<ClassByte>(7), static_cast<ClassByte>(0)));

}  // namespace
}  // namespace rt::builder::test
