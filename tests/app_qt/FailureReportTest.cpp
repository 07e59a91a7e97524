/*
 * Runs each shared failure case on Qt: one fault is injected while a form is opened or closed, and
 * the error box must come up with the expected text and program state. The fault is either an
 * operation refused by the hook or a refused back end call, and it is armed by a step of the run
 * so that the start goes through unharmed. The state is captured while the box is up and compared
 * after the run has ended with kExitAfterError.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <QMessageBox>

#include "FailureCases.h"
#include "tests/app_qt/QtRunFixture.h"
#include "tests/app_qt/ReportOnScreen.h"

namespace app_qt {
namespace {

using testing_support::FailureCase;
using testing_support::StateAtReport;

class FailureReport : public QtRunFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureReport, IsAModalBoxShownWithTheStateAtTheFaultAndTheRunEndsCleanly) {
    const FailureCase& c = GetParam();
    bool armed = false;
    hook.onBefore = [&](rt::Operation op, std::string_view name) {
        // The test of armed has to come first. A case without an operation fault has a null object
        // name, and comparing with that would build a string view from a null pointer; arm leaves
        // armed false in such a case.
        if (!armed || op != c.fault.operation || name != c.fault.object) return rt::status::kOk;
        // Disarmed at the first match, so one fault is injected and operations that follow it go
        // through.
        armed = false;
        return rt::status::kFail;
    };
    auto arm = [&] {
        if (c.fault.object != nullptr) armed = true;
        if (c.fault.backendCall != nullptr) refusing->refuseNext = c.fault.backendCall;
    };

    // Stays empty if no box comes up, which the assertion after the run tells apart from a wrong
    // state.
    std::optional<StateAtReport> seen;
    bool mainOnScreen = false;
    bool targetOnScreen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    onReport = [&](QMessageBox& box) {
        // Read inside the callback, because the end of the run empties the slots and takes the
        // windows away.
        seen = testing_support::stateAtReport(slotOf("FGlavni"), slotOf(c.target), globalSlot() != nullptr);
        mainOnScreen = visibleWindow("FGlavni") != nullptr;
        targetOnScreen = visibleWindow(c.target) != nullptr;
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        modality = box.windowModality();
        expectReportWhollyVisible(box, c.name);
    };

    const MainButton& button = buttonOpening(c.target);
    std::vector<std::function<void()>> steps;
    // On the way back the press must succeed and only the close may fail, so arming comes between
    // the two. Otherwise it comes before the press.
    if (c.onTheWayBack)
        steps = {[&] { press(button); }, arm, [&] { closeAsUser(c.target); }};
    else
        steps = {arm, [&] { press(button); }};
    EXPECT_EQ(runWithSteps(std::move(steps)), rt::Runtime::kExitAfterError);

    EXPECT_EQ(reportsSeen(), 1);
    ASSERT_TRUE(seen.has_value()) << "no report came up";
    EXPECT_EQ(*seen, c.expected);
    EXPECT_EQ(mainOnScreen, c.expected.mainLoaded) << "a loaded form is on the screen, an unloaded one is not";
    EXPECT_EQ(targetOnScreen, c.expected.targetLoaded);
    EXPECT_EQ(title, "Lorvane1");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    const std::string said = text.toStdString();
    for (const std::string& line : testing_support::expectedReportLines(c))
        EXPECT_TRUE(testing_support::holdsLine(said, line)) << said << "\nshould hold the line: " << line;
    // The detail is looked for in the extracted reason and only has to occur in it, whereas the
    // expected lines above must be there as whole lines.
    EXPECT_NE(testing_support::reasonOf(said).find(c.detailSays), std::string::npos) << said;
    EXPECT_TRUE(visibleFormWindows().empty());
    settle();
    EXPECT_TRUE(formWindows().empty()) << "every window is gone at the end of the run";
}

INSTANTIATE_TEST_SUITE_P(EachStep, FailureReport, ::testing::ValuesIn(testing_support::failureCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app_qt
