/*
 * Runs the shared failure test once for each case in failureCases().
 */
#include "FailurePaths.h"

#include <string>

INSTANTIATE_TEST_SUITE_P(EachStep, FailurePaths, ::testing::ValuesIn(testing_support::failureCases()),
                         [](const auto& info) { return std::string(info.param.name); });
