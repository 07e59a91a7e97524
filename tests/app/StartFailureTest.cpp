/*
 * Checks how a run that fails at its start is reported and ended. The first two tests let the
 * start-up form fail, once by a hook that refuses its Show and once by a back end call that fails
 * during loading. The others hand the runtime an altered descriptor, which must be turned down
 * before any object or window is made. In each case run returns kExitAfterError and leaves exactly
 * one report.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "RunFixture.h"
#include "tests/support/FailureCases.h"

namespace {

TEST_F(RunFixture, AStartUpFormThatCannotBeShownIsReportedAndEndsTheRun) {
    RefuseOnce fault;
    fault.operation = rt::Operation::Show;
    fault.object = "FGlavni";
    // Armed before run, because the start-up Show happens inside it. The hook disarms itself at
    // the first match, so only that Show is refused.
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
    // The failure comes in the middle of building the form, so an empty list means that nothing of
    // the unfinished window stayed behind.
    EXPECT_TRUE(backend.windows().empty());
}

// A descriptor that this run time cannot run is reported at start, before anything is made.
struct Unrunnable {
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    void (*change)(rt::ProjectDescriptor& project);
    const char* reportSays;
};

void PrintTo(const Unrunnable& c, std::ostream* out) { *out << c.name; }

// Only its address matters: it makes the start-up procedure non-null, and the descriptor is
// refused without calling it.
void aStartUpProcedure() {}

// Does not build on RunFixture, whose SetUp makes a runtime from the unchanged project.
class UnrunnableDescriptor : public ::testing::TestWithParam<Unrunnable> {};

TEST_P(UnrunnableDescriptor, IsARunTimeErrorAtStartWithNothingMade) {
    // The change is made to a copy, so the program's descriptor stays as it is for the other
    // tests.
    rt::ProjectDescriptor project = app::kProject;
    GetParam().change(project);
    testing_support::RecordingBackend backend;
    int status = 0;
    {
        rt::Runtime runtime(project, backend);
        status = runtime.run();
    }
    EXPECT_EQ(status, rt::Runtime::kExitAfterError);
    ASSERT_EQ(backend.reports.size(), 1u);
    EXPECT_EQ(backend.reports[0].first, "Lorvane1");
    const std::string& text = backend.reports[0].second;
    EXPECT_TRUE(testing_support::holdsLine(text, "Start of Lorvane1 failed.")) << text;
    EXPECT_TRUE(testing_support::holdsLine(text, "Status: 0x80070057")) << text;
    EXPECT_EQ(testing_support::reasonOf(text),
              "the project descriptor cannot be run: " + std::string(GetParam().reportSays))
        << text;
    EXPECT_TRUE(backend.calls.empty()) << "no window was asked for";
    EXPECT_EQ(rt::Object::liveCount(), 0u);
    for (const rt::Form* slot : app::defaultInstances.forms) EXPECT_EQ(slot, nullptr);
}

// Each case changes one field and leaves the rest runnable, so the reason in the report can come
// only from that field.
INSTANTIATE_TEST_SUITE_P(
    Descriptors, UnrunnableDescriptor,
    ::testing::Values(
        Unrunnable{"AStartUpProcedure", [](rt::ProjectDescriptor& p) { p.startupProcedure = &aStartUpProcedure; },
                   "it has a start-up procedure, which this run time does not run"},
        Unrunnable{"NoStartUpForm", [](rt::ProjectDescriptor& p) { p.startupForm = nullptr; },
                   "it names no start-up form"},
        Unrunnable{"TwoThreads", [](rt::ProjectDescriptor& p) { p.threadCount = 2; },
                   "it declares 2 threads, and this run time runs one"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
