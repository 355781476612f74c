#pragma once

// What the common buy dialog sells for gold.
enum COMMON_BUY_TYPE {
    COMMON_BUY_POWER = 0,
    COMMON_BUY_ENERGY = 1,
    COMMON_BUY_MOVE_POWER = 2,
    COMMON_BUY_COIN = 3,
};

// What the model tells the dialog about one kind.
struct tagCommonBuyData {
    int type = 0;
    int leftTimes = 0;  // may be 0 or below
    int maxTimes = 0;
    int amount = 0;
    int price = 0;
    int multiTimes = 0;
};
