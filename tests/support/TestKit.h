#pragma once
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/process/ProcessReset.h"
#include "tests/support/TestFiles.h"

namespace parlor::testing {

// A bare component to host routines, scheduled calls and events in tests.
struct TestHost : engine::Component {
    PARLOR_COMPONENT(TestHost)
};

// A test that starts and ends with the process as a new one has it.
class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ProcessReset::ResetAll(); }
    void TearDown() override { engine::ProcessReset::ResetAll(); }
};

}  // namespace parlor::testing
