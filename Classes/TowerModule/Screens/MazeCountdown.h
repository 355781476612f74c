#pragma once

#include <string>

// The offer's countdown, counted from a device-clock start so that pausing the game does
// not stretch it.
class MazeCountdown {
public:
    // Below 1 second nothing starts.
    bool start(int seconds);
    void stop();
    int secondsLeft() const;
    int length() const { return mLength; }

    // "%02d:%02d:%02d" with `padHours`, else "%d:%02d:%02d".
    static std::string format(int seconds, bool padHours);

private:
    long mStart = 0;
    int mLength = 0;
};
