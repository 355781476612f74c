#pragma once

#include <vector>

// One reward of an arena reward row: an item template and its count.
struct PVP_REWARD_NODE {
    int id = 0;
    int count = 0;
};

// One row of the arena reward table. A rank row covers the orders top..bot; a victory
// row is known by its bot, whose flag is rewardFlag[bot - 1].
struct PVP_REWARD_ITEM {
    int top = 0;
    int bot = 0;
    std::vector<PVP_REWARD_NODE> itemList;  // in cell order
};

// One item a victory claim brought.
struct PVP_SignRewardInfo {
    int id = 0;
    int count = 0;
};

// What the last claim brought: the items, then the arena score (item 11003).
struct PVP_ReWard_Show {
    std::vector<PVP_SignRewardInfo> rewardList;
    int goldGain = 0;
    int coinGain = 0;
};
