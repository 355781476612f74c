#pragma once

#include <vector>

// One treasure-map piece held.
struct MazeMapItem {
    int id = 0;
    int count = 0;
};

// One card of an unfinished box.
struct ChoosedItem {
    int id = 0;
    int count = 0;
    int pos = 0;
};

// The current maze between replies. The offer runs while buyTime is at least 1 and
// receivedAt + buyTime is later than now (device seconds).
struct MazeInfoParam {
    int id = 0;
    int movePower = 0;
    int needTime = 0;  // seconds from the server date to the next move-power point
    int receivedAt = 0;
    int buyTime = 0;
    int drawItemId = 0;
    int goldPrice = 0;
    int drawCount = 0;
    int openBoxId = 0;
    std::vector<MazeMapItem> maplist;
    std::vector<ChoosedItem> boxItemList;
};

struct MazeRewardInfo {
    int id = 0;
    int amount = 0;
};

// What an event gave; mapGains are the treasure-map pieces gained (id and the gain).
struct _Maze_ReWard_Show {
    std::vector<MazeRewardInfo> items;
    std::vector<MazeRewardInfo> mapGains;
    int gold = 0;
    int coin = 0;
    int exp = 0;
};

// A card chosen from a box.
struct ChoosedItemReward {
    int openCount = 0;
    int drawItemId = 0;
    int drawItemCount = 0;
    int pos = 0;
};
