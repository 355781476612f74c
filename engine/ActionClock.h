#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Action time in whole microseconds, rounded as the scheduler rounds its timers, so an
// action and a timer of the same length started together end in the same frame.
inline int64_t actionMicros(double seconds) {
    if (!(seconds > 0.0)) return 0;  // negative, zero and NaN
    // A year is "never" as far as any frame is concerned.
    const double ceiling = 365.0 * 24 * 3600 * 1e6;
    const double micros = seconds * 1e6;
    return micros >= ceiling ? static_cast<int64_t>(ceiling) : std::llround(micros);
}

// part / whole as a progress; whole is above 0.
inline float fraction(int64_t part, int64_t whole) {
    return static_cast<float>(static_cast<double>(part) / static_cast<double>(whole));
}

// Where a composite action stands, in microseconds of its own duration, for a progress
// handed down as a float. The slack absorbs the float's rounding on long actions, so a
// child that ends exactly where the time stands is seen as ended.
struct CompositeClock {
    int64_t now;
    int64_t slack;

    CompositeClock(float progress, int64_t total)
        : now(progress >= 1.0f ? total : std::llround(static_cast<double>(progress) * static_cast<double>(total))),
          slack(std::llround(static_cast<double>(total) * 1e-7)) {}

    bool reached(int64_t moment) const { return now + slack >= moment; }
};

}  // namespace engine
