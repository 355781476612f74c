#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace engine {

struct TimeValue {
    int64_t seconds = 0;
    int64_t microseconds = 0;
};

// The device's wall clock. Tests install their own source to fix "now"; an empty
// function restores the system clock. Safe from any thread.
class DeviceClock {
public:
    static TimeValue now();
    static int64_t nowSeconds();
    static void setSource(std::function<TimeValue()> source);

    // Local time of a Unix time in the zone TZ names now (re-read on every call, so a
    // test may change TZ between calls).
    static std::tm localTime(int64_t seconds);
};

}  // namespace engine
