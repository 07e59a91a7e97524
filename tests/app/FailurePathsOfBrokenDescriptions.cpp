#include "FailurePaths.h"

#include <string>

// This program stores each secondary form's description broken at one byte.
INSTANTIATE_TEST_SUITE_P(BrokenAsStored, FailurePaths, ::testing::ValuesIn(testing_support::brokenDescriptionCases()),
                         [](const auto& info) { return std::string(info.param.name); });
