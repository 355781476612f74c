#pragma once

// A level-up waiting to be celebrated: the new main-hero level (1: none waits) and the
// player's energy and stamina when it was recorded and when the pop-up opens.
struct tagUI_LEVEL_UP_PARAM {
    int level = 1;
    int energyBefore = 0;
    int powerBefore = 0;
    int energyAfter = 0;
    int powerAfter = 0;

    void clear() { *this = tagUI_LEVEL_UP_PARAM(); }
    bool empty() const { return level == 1; }
};
