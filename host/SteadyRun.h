#pragma once

#include <string>

// Makes a run the same every time, so its dumps can be kept and compared (the host's own
// screens, and the game in --fast): the device clock starts at a fixed moment and moves
// with frame time, local time is UTC, the stores' and fights' draws are seeded, and a
// server's reply that comes while a frame runs is taken in the next. The game in real time
// keeps the real clock and its draws, as on a phone.
class SteadyRun {
public:
    SteadyRun();
    // Back to the system clock and the local time zone of before.
    ~SteadyRun();
    SteadyRun(const SteadyRun&) = delete;
    SteadyRun& operator=(const SteadyRun&) = delete;

    // One frame of that many seconds played.
    void advance(double seconds);

    // Monday 2 March 2026, 09:00:00 UTC.
    static constexpr long long kStartSeconds = 1772442000;

private:
    bool hadZone_ = false;
    std::string zone_;
};
