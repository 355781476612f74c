#pragma once

// The main city's panorama. Its scroll position outlives every panorama: each login starts
// it again at the position for the screen's shape.
class MainBuildingLayer {
public:
    // From the device's frame: 360 / (1907 - 720 r) for a ratio r of 1.5 or more.
    static float getInitialPercent();
    static void setInitialPercent() { mScrollPercent = getInitialPercent(); }
    static float getScrollPercent() { return mScrollPercent; }

private:
    static float mScrollPercent;
};
