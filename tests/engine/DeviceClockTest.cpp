/*
 * Checks the clock's two jobs: telling the time, from an injected source or from the system, and
 * turning seconds into local time by the TZ variable. Source and time zone belong to the whole
 * process, so the fixture puts both back.
 */
#include "engine/DeviceClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using engine::DeviceClock;
using engine::TimeValue;

namespace {

class DeviceClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied, because later setenv calls may invalidate the pointer. Without TZ the optional
        // stays empty, and teardown unsets the variable instead.
        if (const char* tz = std::getenv("TZ")) savedTz = tz;
    }
    void TearDown() override {
        DeviceClock::setSource({});
        if (savedTz) {
            ::setenv("TZ", savedTz->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

    std::optional<std::string> savedTz;
};

TEST_F(DeviceClockTest, InjectedSourceIsNowUntilRemoved) {
    DeviceClock::setSource([] { return TimeValue{1700000000, 250000}; });
    EXPECT_EQ(DeviceClock::now().seconds, 1700000000);
    EXPECT_EQ(DeviceClock::now().microseconds, 250000);
    EXPECT_EQ(DeviceClock::nowSeconds(), 1700000000);

    DeviceClock::setSource({});
    const int64_t system = static_cast<int64_t>(std::time(nullptr));
    const TimeValue now = DeviceClock::now();
    // The two clocks are read one after the other, so a second may turn in between.
    EXPECT_LE(std::abs(now.seconds - system), 2);
    EXPECT_GE(now.microseconds, 0);
    EXPECT_LT(now.microseconds, 1000000);
}

TEST_F(DeviceClockTest, LocalTimeFollowsTz) {
    struct Case {
        const char* tz;
        int hour;
        int day;
    };
    // 2023-11-14 22:13:20 UTC
    const Case cases[] = {{"UTC0", 22, 14}, {"CST-8", 6, 15}, {"EST5", 17, 14}};
    // In these strings the sign is the hours to add to reach UTC: CST-8 is ahead, 22 + 8 = 30, so
    // 6 on the 15th; EST5 is 22 - 5 = 17.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz);
        ::setenv("TZ", c.tz, 1);
        const std::tm local = DeviceClock::localTime(1700000000);
        EXPECT_EQ(local.tm_hour, c.hour);
        EXPECT_EQ(local.tm_mday, c.day);
        EXPECT_EQ(local.tm_min, 13);
    }
}

}  // namespace
