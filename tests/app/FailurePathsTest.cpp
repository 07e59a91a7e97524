#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FailureCases.h"
#include "RunFixture.h"
#include "runtime/core/OperationHook.h"

namespace {

// Makes one chosen operation on one chosen object fail, once.
struct FailOnce : rt::OperationHook {
    rt::Operation operation;
    std::string object;
    bool armed = false;
    rt::Status before(rt::Operation op, std::string_view name) override {
        if (!armed || op != operation || name != object) return rt::status::kOk;
        armed = false;
        return rt::status::kFail;
    }
};

using testing_support::FailureCase;
using testing_support::StateAtReport;

class FailurePaths : public RunFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailurePaths, ReportAndEndWithEverythingGivenBack) {
    const FailureCase& c = GetParam();
    FailOnce fault;
    fault.operation = c.operation;
    fault.object = c.object;
    runtime->setHook(&fault);

    std::optional<StateAtReport> seen;
    std::string text;
    backend.onReport = [&] {
        rt::Form* main = slotOf("FGlavni");
        rt::Form* target = slotOf(c.target);
        seen = StateAtReport{.mainLoaded = main && main->isLoaded(),
                             .targetInSlot = target != nullptr,
                             .targetLoaded = target && target->isLoaded(),
                             .globalInSlot = app::defaultInstances.global != nullptr,
                             .mainReferences = main ? main->referenceCount() : 0,
                             .targetReferences = target ? target->referenceCount() : 0};
        text = backend.reports.back().second;
    };
    const std::uint16_t button = buttonOpening(c.target);
    if (c.onTheWayBack)
        backend.script = {[&] { press(button); }, [&] { fault.armed = true; }, [&] { close(c.target); }};
    else
        backend.script = {[&] { fault.armed = true; }, [&] { press(button); }};

    EXPECT_EQ(runtime->run(), rt::Runtime::kExitAfterError);
    ASSERT_TRUE(seen.has_value()) << "the error is reported";
    ASSERT_EQ(backend.reports.size(), 1u);
    EXPECT_EQ(backend.reports[0].first, "Lorvane1");
    EXPECT_EQ(*seen, c.expected);
    EXPECT_NE(text.find(c.reportSays), std::string::npos) << text;
    EXPECT_TRUE(backend.windows().empty()) << "the run's end destroys every window";
    runtime->setHook(nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachStep, FailurePaths, ::testing::ValuesIn(testing_support::failureCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunFixture, AStartUpFormThatCannotBeShownIsReportedAndEndsTheRun) {
    FailOnce fault;
    fault.operation = rt::Operation::Show;
    fault.object = "FGlavni";
    fault.armed = true;
    runtime->setHook(&fault);
    EXPECT_EQ(runtime->run(), rt::Runtime::kExitAfterError);
    ASSERT_EQ(backend.reports.size(), 1u);
    EXPECT_NE(backend.reports[0].second.find("Show of FGlavni"), std::string::npos);
    EXPECT_TRUE(backend.windows().empty());
    runtime->setHook(nullptr);
}

TEST_F(RunFixture, AWindowSystemFailureWhileLoadingIsReportedWithNothingHalfBuilt) {
    backend.failNext = "addButton";
    EXPECT_EQ(runtime->run(), rt::Runtime::kExitAfterError);
    ASSERT_EQ(backend.reports.size(), 1u);
    EXPECT_NE(backend.reports[0].second.find("0x8007000E"), std::string::npos) << backend.reports[0].second;
    EXPECT_TRUE(backend.windows().empty());
}

}  // namespace
