/*
 * Checks the engine's logging state, which is shared by the whole process: the record of failed
 * assertions, the debug switch and the standard error switch. The tests put back what they change,
 * because later tests see the same state.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DebugSwitchRestorer {
    // Runs when the test's scope ends, however it ends, so later tests find debug logging on.
    ~DebugSwitchRestorer() { engine::setDebugLogging(true); }
};

TEST(Log, AssertionRecordKeepsATailAndACount) {
    engine::clearRecordedAssertions();
    engine::LogCapture quiet;
    // With a tail of 10, for example, 35 failures are raised: the record keeps numbers 25 to 34
    // while the count still says 35.
    const size_t failures = engine::kAssertionTail * 3 + 5;
    for (size_t i = 0; i < failures; ++i) ENGINE_ASSERT(false, "failure " + std::to_string(i));
    const std::vector<std::string> kept = engine::recordedAssertions();
    ASSERT_EQ(kept.size(), engine::kAssertionTail);
    EXPECT_EQ(kept.front(), "failure " + std::to_string(failures - engine::kAssertionTail));
    EXPECT_EQ(kept.back(), "failure " + std::to_string(failures - 1));
    EXPECT_EQ(engine::recordedAssertionCount(), failures);
    engine::clearRecordedAssertions();
    EXPECT_TRUE(engine::recordedAssertions().empty());
    EXPECT_EQ(engine::recordedAssertionCount(), 0u);
}

TEST(Log, DebugLinesFollowTheSwitch) {
    DebugSwitchRestorer restore;
    engine::LogCapture capture;
    EXPECT_TRUE(engine::isDebugLogging());
    ENGINE_LOG_DEBUG("debug %d", 1);

    engine::setDebugLogging(false);
    int evaluated = 0;
    // The increment shows whether the macro evaluates its arguments while the switch is off.
    ENGINE_LOG_DEBUG("debug %d", ++evaluated);
    engine::log("plain %d", 2);
    EXPECT_EQ(evaluated, 0);

    engine::setDebugLogging(true);
    ENGINE_LOG_DEBUG("debug %d", 3);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"debug 1", "plain 2", "debug 3"}));
}

TEST(Log, StandardErrorFollowsItsSwitch) {
    engine::LogCapture capture(true);
    testing::internal::CaptureStderr();
    engine::log("said %d", 1);
    engine::setStandardErrorLogging(false);
    // The switch silences standard error alone; the capture still receives this line.
    engine::log("kept %d", 2);
    engine::setStandardErrorLogging(true);
    engine::log("said %d", 3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "D/vardel: said 1\nD/vardel: said 3\n");
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"said 1", "kept 2", "said 3"}));
}

}  // namespace
