#pragma once

#include <string>

// Whether the running screen's entrance has played: no scene change waits, and no node of
// the running scene that has entered still plays something that ends by itself: an action
// that is not endless, a timer that is no endless repeat, an armature's movement that
// does not loop, a scroll view's scroll, and an endless repeat (a countdown, a typed
// line) before its first call. What repeats for good is no part of the entrance past that
// first call. The game's clock, when it runs, counts as such a repeat.
class ScreenEntrance {
public:
    // Empty once the entrance has played; else the first thing still playing, e.g.
    // "an action on MainCityScene/Panel_Move".
    static std::string stillPlaying();
};
