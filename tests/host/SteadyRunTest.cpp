#include "SteadyRun.h"

#include "engine/DeviceClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// The fixed clock starts at its moment, in UTC, and moves by each frame played, so a
// countdown on a screen of the host's own reads the same every run; after the run the
// device clock is the system's again.
TEST(SteadyRun, TheClockStartsAtItsMomentAndMovesByEachFrame) {
    {
        SteadyRun steady;
        EXPECT_EQ(engine::DeviceClock::nowSeconds(), SteadyRun::kStartSeconds);
        EXPECT_EQ(engine::DeviceClock::localTime(SteadyRun::kStartSeconds).tm_hour, 9);
        for (int frame = 0; frame < 3; ++frame) steady.advance(0.5);
        const engine::TimeValue now = engine::DeviceClock::now();
        EXPECT_EQ(now.seconds, SteadyRun::kStartSeconds + 1);
        EXPECT_EQ(now.microseconds, 500000);
    }
    EXPECT_NEAR(static_cast<double>(engine::DeviceClock::nowSeconds()), static_cast<double>(std::time(nullptr)), 5);
}

}  // namespace
