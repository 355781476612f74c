/*
 * Works out the time left from a stored start and the current clock, so nothing has to tick.
 */
#include "TowerModule/Screens/MazeCountdown.h"

#include <cstdio>

#include "Utils/Screen/CommonUtils.h"

bool MazeCountdown::start(int seconds) {
    // A refused start leaves a running countdown as it was.
    if (seconds < 1) return false;
    mLength = seconds;
    mStart = secondNow();
    return true;
}

void MazeCountdown::stop() {
    mStart = 0;
    mLength = 0;
}

// Not clamped: it turns negative once the length has passed.
int MazeCountdown::secondsLeft() const { return static_cast<int>(mStart + mLength - secondNow()); }

// 3725 gives 01:02:05 padded, 1:02:05 otherwise.
std::string MazeCountdown::format(int seconds, bool padHours) {
    char text[32];
    std::snprintf(text, sizeof(text), padHours ? "%02d:%02d:%02d" : "%d:%02d:%02d", seconds / 3600,
                  seconds % 3600 / 60, seconds % 60);
    return text;
}
