#include <gtest/gtest.h>

#include <string>

#include "RunFixture.h"

namespace {

TEST_F(RunFixture, AStartUpFormThatCannotBeShownIsReportedAndEndsTheRun) {
    RefuseOnce fault;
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
