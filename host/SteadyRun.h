#pragma once

#include <string>

// Makes a run of the host's own screens the same every time, so their dumps can be kept
// and compared: the device clock starts at a fixed moment and moves with frame time, local
// time is UTC, and the stores' draws are seeded. The game's own runs keep the real clock.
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
