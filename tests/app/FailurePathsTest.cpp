/*
 * Drives one failure case through a scripted run and checks what was reported, the state at that
 * moment and that no window is left. The fault is armed from within the script, and the report
 * callback takes the snapshot that is compared after the run.
 */
#include "FailurePaths.h"

#include <optional>
#include <string>

namespace {

using testing_support::FailureCase;
using testing_support::StateAtReport;

TEST_P(FailurePaths, ReportAndEndWithEverythingGivenBack) {
    const FailureCase& c = GetParam();
    RefuseOnce hook;
    if (c.fault.object != nullptr) {
        hook.operation = c.fault.operation;
        hook.object = c.fault.object;
    }
    runtime->setHook(&hook);
    // Called as a script step, so that start-up passes undisturbed; a case may set a hook fault, a
    // back-end fault or both.
    auto arm = [&] {
        if (c.fault.object != nullptr) hook.armed = true;
        if (c.fault.backendCall != nullptr) backend.failNext = c.fault.backendCall;
    };

    std::optional<StateAtReport> seen;
    std::string text;
    backend.onReport = [&] {
        // Captured during the report, because the run's end then destroys the windows.
        seen = testing_support::stateAtReport(slotOf("FGlavni"), slotOf(c.target),
                                              app::defaultInstances.global != nullptr);
        text = backend.reports.back().second;
    };
    const std::uint16_t button = buttonOpening(c.target);
    // On the way back, the target opens normally and the fault meets its closing; otherwise it
    // meets the opening.
    if (c.onTheWayBack)
        backend.script = {[&] { press(button); }, arm, [&] { close(c.target); }};
    else
        backend.script = {arm, [&] { press(button); }};

    EXPECT_EQ(runtime->run(), rt::Runtime::kExitAfterError);
    ASSERT_TRUE(seen.has_value()) << "the error is reported";
    ASSERT_EQ(backend.reports.size(), 1u);
    EXPECT_EQ(backend.reports[0].first, "Lorvane1");
    EXPECT_EQ(*seen, c.expected);
    for (const std::string& line : testing_support::expectedReportLines(c))
        EXPECT_TRUE(testing_support::holdsLine(text, line)) << text << "\nshould hold the line: " << line;
    EXPECT_NE(testing_support::reasonOf(text).find(c.detailSays), std::string::npos) << text;
    EXPECT_TRUE(backend.windows().empty()) << "the run's end destroys every window";
    // The hook is a local, so the fixture's runtime must let go of it before it goes out of scope.
    runtime->setHook(nullptr);
}

}  // namespace
