#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Log, AssertionRecordKeepsATailAndACount) {
    engine::clearRecordedAssertions();
    engine::LogCapture quiet;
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

}  // namespace
