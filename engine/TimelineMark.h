#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// A point on an animation's timeline, for reporting what lies between two updates in
// order and exactly once: by time (microseconds), then loop, then place in the loop.
struct TimelineMark {
    int64_t time;
    int64_t loop;
    int64_t place;

    static constexpr TimelineMark beforeAll() { return TimelineMark{INT64_MIN, 0, 0}; }

    bool operator<=(const TimelineMark& other) const {
        if (time != other.time) return time < other.time;
        if (loop != other.loop) return loop < other.loop;
        return place <= other.place;
    }
};

// Seconds in whole microseconds, as the scheduler counts frame time, so N frames of dt
// reach N * dt exactly. Negative and non-finite values count as 0; a huge one (a time
// scale gone wild) stops at a billion seconds rather than overflow.
inline int64_t timelineMicros(double seconds) {
    constexpr double kLongest = 1e9;
    if (!std::isfinite(seconds) || seconds <= 0.0) return 0;
    return std::llround(std::min(seconds, kLongest) * 1e6);
}

}  // namespace engine
