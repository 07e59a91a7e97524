#include <gtest/gtest.h>

#include <optional>
#include <string>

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

// What stood when the report came up.
struct AtReport {
    bool mainLoaded = false;
    bool targetLoaded = false;
    bool targetInSlot = false;
    bool globalInSlot = false;
    std::uint32_t mainReferences = 0;
    std::uint32_t frm2References = 0;
};

struct FailureCase {
    const char* name;
    rt::Operation operation;
    const char* object;
    bool viaReturn;  // fail on the way back from frm2 rather than on the way out
    AtReport expected;
    const char* reportMentions;
};

class FailurePaths : public RunFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailurePaths, ReportAndEndWithEverythingGivenBack) {
    const FailureCase& c = GetParam();
    FailOnce fault;
    fault.operation = c.operation;
    fault.object = c.object;
    runtime->setHook(&fault);

    std::optional<AtReport> seen;
    std::string text;
    backend.onReport = [&] {
        const auto& slots = app::defaultInstances;
        AtReport now;
        now.mainLoaded = slots.FGlavni && slots.FGlavni->isLoaded();
        now.targetLoaded = slots.frm2 && slots.frm2->isLoaded();
        now.targetInSlot = slots.frm2 != nullptr;
        now.globalInSlot = slots.global != nullptr;
        now.mainReferences = slots.FGlavni ? slots.FGlavni->referenceCount() : 0;
        now.frm2References = slots.frm2 ? slots.frm2->referenceCount() : 0;
        text = backend.reports.back().second;
        seen = now;
    };
    if (c.viaReturn)
        backend.script = {[&] { press(kCommand4); }, [&] { fault.armed = true; }, [&] { close("frm2"); }};
    else
        backend.script = {[&] { fault.armed = true; }, [&] { press(kCommand4); }};

    EXPECT_EQ(runtime->run(), rt::Runtime::kExitAfterError);
    ASSERT_TRUE(seen.has_value()) << "the error is reported";
    ASSERT_EQ(backend.reports.size(), 1u);
    EXPECT_EQ(backend.reports[0].first, "Lorvane1");
    EXPECT_EQ(seen->mainLoaded, c.expected.mainLoaded);
    EXPECT_EQ(seen->targetLoaded, c.expected.targetLoaded);
    EXPECT_EQ(seen->targetInSlot, c.expected.targetInSlot);
    EXPECT_EQ(seen->globalInSlot, c.expected.globalInSlot);
    EXPECT_EQ(seen->mainReferences, c.expected.mainReferences);
    EXPECT_EQ(seen->frm2References, c.expected.frm2References);
    EXPECT_NE(text.find(c.reportMentions), std::string::npos) << text;
    EXPECT_NE(text.find("0x80004005"), std::string::npos) << text;
    EXPECT_TRUE(backend.windows().empty()) << "the run's end destroys every window";
    runtime->setHook(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, FailurePaths,
    ::testing::Values(
        // The target cannot be made: nothing was shown, its slot stays empty.
        FailureCase{"TargetCreation", rt::Operation::Create, "frm2", false, {true, false, false, false, 1, 0},
                    "New of frm2"},
        // The target cannot be shown: the main form stays; the target made in this press stays in its slot.
        FailureCase{"TargetShow", rt::Operation::Show, "frm2", false, {true, false, true, false, 1, 1},
                    "Show of frm2 failed.\nReason: the operation was refused\n"
                    "Status: 0x80004005\nInterface: 32d66df3-305c-41a5-9aa7-c57a328e2bed"},
        // The global object cannot be made: the target is shown, the main form still too.
        FailureCase{"GlobalCreation", rt::Operation::Create, "Global", false, {true, true, true, false, 1, 1},
                    "New of Global"},
        // The main form cannot be unloaded: the target is shown; the temporary's reference came back.
        FailureCase{"MainUnload", rt::Operation::Unload, "FGlavni", false, {true, true, true, true, 1, 1},
                    "Unload of Global failed"},
        // The main form cannot be shown again: the secondary form's reference came back.
        FailureCase{"MainShowOnReturn", rt::Operation::Show, "FGlavni", true, {false, true, true, true, 1, 1},
                    "Show of FGlavni failed.\nReason: the operation was refused\n"
                    "Status: 0x80004005\nInterface: bd524433-fc80-400c-a3e1-6dc79e335bc7"}),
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
