#pragma once

#include <gtest/gtest.h>

#include "FailureCases.h"
#include "RunFixture.h"

// A failure of one handler's step, on the recording back end; each test program
// instantiates it with the cases that it can meet.
class FailurePaths : public RunFixture, public ::testing::WithParamInterface<testing_support::FailureCase> {};
