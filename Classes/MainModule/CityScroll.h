#pragma once

// Where the main city's panorama stands, from 0 (left end) to 1. It outlives every
// panorama: each login starts it again at the position for the screen's shape.
class CityScroll {
public:
    // From the device's frame: 360 / (1907 - 720 r) for a ratio r of 1.5 or more, 1.0
    // where that leaves the range.
    static float initialPercent();
    static void restart() { sPercent = initialPercent(); }
    static float percent() { return sPercent; }
    static void setPercent(float percent) { sPercent = percent; }

private:
    static float sPercent;
};
