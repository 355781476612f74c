#pragma once

#include "GroupBossModule/MatrixData.h"

#include <map>
#include <string>
#include <vector>

// The tower state as the server sends it.
struct tagTowerMainInfo {
    int nFloorCount = 1;
    int nCurFloor = 1;  // the floor to fight next
    int nTopFloor = 0;  // the best floor reached
    bool bSweeping = false;
    int nNeedSeconds = 0;
    bool bCleanUp = false;  // a finished sweep waits for its settlement
    int nResetCount = 0;    // free resets left today
    bool bTopFlag = false;  // no floor above the current one can be fought
};

// The trial state as the server sends it.
struct tagTrailMainInfo {
    int nFloorCount = 1;
    int nCurFloor = 1;
    int nTopFloor = 0;
    std::map<std::string, float> mapBuff;  // attribute name -> value in force
    int nScore = 0;                        // the trial shop's currency
    int nStarNum = 0;                      // spent on buffs
    int nGold = 0;
    bool bTopFlag = false;
};

// What a finished tower sweep brought.
struct tagTowerSweepSettlement {
    int nExp = 0;
    int nCoin = 0;
    std::map<int, int> mapItem;  // item template id -> count

    void clear() { *this = tagTowerSweepSettlement(); }
    bool empty() const { return nExp == 0 && nCoin == 0 && mapItem.empty(); }
};

// The rewards shown for one tower floor.
struct tagRewardPreviewParam {
    int nFloor = 0;
    std::map<int, int> mapReward;
};

// One row of a tower or trial ranking.
struct tagRankingData {
    int nPlayerId = 0;
    int nIndex = 0;  // place in the list, from 0
    int nPetResId = 0;
    std::string strNickname;
    int nLevel = 0;
    int nTotalAtk = 0;
    int nTopFloor = 0;
    std::vector<matrixData> vcFormation;  // always nine places
    bool bTopThree = false;
    int nVipLevel = 0;
    std::string strGroup;
};

struct tagUI_TRAIL_RANKING_PARAM {
    int nOrderNum = 0;  // the player's own place
    int nTopFloor = 1;  // the player's own best floor
    std::vector<tagRankingData> vcRanking;
};

// One trial opponent as the server sends it: a player's line-up (id > 0) or monsters (id < 0).
struct tagTrailOp {
    int nId = 0;
    std::string strName;
    int nLevel = 0;
    int nTotalAtk = 0;
    std::vector<matrixData> vcFormation;  // id -1: an empty place
};

// One trial opponent as its card shows it.
struct tagUI_TOWER_OP_PARAM {
    int nHardLevel = 1;
    std::vector<matrixData> vcFormation;
    std::vector<int> vcQuality;  // per place: the quality, or the stars of an empty place
    int nScore = 0;
    int nStar = 0;
    int nId = 0;
    std::string strName;
    int nLevel = 0;
    int nTotalAtk = 0;
};
