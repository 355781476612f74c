#pragma once

#include <functional>

// What the player record tells the stores above it, which it may not include: the
// application sets it at start-up; until then nothing is told.
class MainHooks {
public:
    using Tell = std::function<void(int)>;

    // The role login's first-recharge progress ("payReward").
    static void setFirstRechargeState(Tell tell);
    static void firstRechargeState(int state);
};
