/*
 * Checks two guard macros through helpers that share one list of steps. When the condition holds,
 * the guard logs and records its text and leaves the helper at once; otherwise the helper goes on.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> steps;

void guarded(const char* name) {
    ENGINE_FAIL_IF(name == nullptr, "a step needs a name");
    // Reached only with a real name: building a string from null is undefined.
    steps.push_back(name);
}

int lengthOf(const char* name) {
    ENGINE_FAIL_IF_RETURN(name == nullptr, -1, "a length needs a name");
    return static_cast<int>(std::string(name).size());
}

}  // namespace

TEST(FailGuard, LogsRecordsAndReturnsOnlyWhenTheConditionHolds) {
    engine::clearRecordedAssertions();
    engine::LogCapture logs;
    steps.clear();
    guarded("one");
    guarded(nullptr);
    EXPECT_EQ(lengthOf("four"), 4);
    EXPECT_EQ(lengthOf(nullptr), -1);
    EXPECT_EQ(steps, (std::vector<std::string>{"one"}));
    EXPECT_EQ(engine::recordedAssertions(), (std::vector<std::string>{"a step needs a name", "a length needs a name"}));
    // The logged line quotes the condition negated, so rewording the guard's expression changes
    // this text.
    EXPECT_TRUE(logs.contains("Assert failed: a step needs a name (!(name == nullptr))"));
    engine::clearRecordedAssertions();
}
