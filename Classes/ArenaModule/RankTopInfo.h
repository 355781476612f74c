#pragma once

#include <string>
#include <vector>

#include "GroupBossModule/MatrixData.h"

// The kind of a leaderboard list.
enum rankTopType {
    RANK_TOP_LEVEL = 1,
    RANK_TOP_POWER = 2,
    RANK_TOP_POWER_OTHER = 3,
    RANK_TOP_GUILD = 4,
};

// One row of a leaderboard: a player (kinds 1 to 3) or a guild (kind 4, where the
// nickname is the leader's and the group the guild's own name).
struct rankTopInfo {
    rankTopType kind = RANK_TOP_LEVEL;
    int rank = 0;  // the position in the list, from 1
    int resId = 0;
    std::string nickname;
    std::string group;
    int level = 0;
    int totalAtk = 0;
    int characterId = 0;
    int vipLevel = 0;
    std::vector<matrixData> matrixIds;
    int curNum = 0;
    int maxNum = 0;
    std::string remark2;
};

// The player's own places and values in the four lists.
struct myRankTopInfo {
    int myTotalAtk1 = 0;
    int myTopId1 = 0;
    int myTotalAtk2 = 0;  // kinds 2 and 3 share it
    int myTopId2 = 0;
    int myTopId3 = 0;
    int myGuildOrder = 0;
    int myGuildAtk = 0;
};
