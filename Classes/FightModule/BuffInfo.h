#pragma once

// What the views need of one added or removed buff.
struct BuffInfo {
    int buffId = -1;
    int buffType = -1;
    int onceEffectResId = 0;
    int constancyEffectResId = 0;
    bool circleFlip = false;
    bool onceFlip = false;
};
