/*
 * Runs the fatal assertion in a death test, where the process must end with the given text, and
 * contrasts it with the plain assertion, which records its text and lets the test go on.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

void checkParent(const void* parent) { ENGINE_FATAL_ASSERT(nullptr != parent, "nullptr != parent"); }

TEST(FatalAssertDeathTest, StopsTheProgramWithItsText) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(checkParent(nullptr), "Fatal assert failed: nullptr != parent");
}

TEST(FatalAssertDeathTest, PassesAndTheLoggingAssertionGoesOn) {
    int value = 1;
    checkParent(&value);
    engine::clearRecordedAssertions();
    ENGINE_ASSERT(value == 2, "logged, not fatal");
    EXPECT_EQ(engine::recordedAssertions(), (std::vector<std::string>{"logged, not fatal"}));
    engine::clearRecordedAssertions();
}

}  // namespace
