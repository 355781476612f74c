#pragma once

#include <map>
#include <string>

// One fight's settlement as the settlement screen shows it. A default record shows no win,
// 0 stars, zero totals and empty lists.
struct tagSettlementInfo {
    int fightType = 0;
    int barrierId = -1;
    bool isWin = false;
    int starCount = 0;
    // Totals after the fight.
    int curPower = 0;
    int curEnergy = 0;
    int curGold = 0;
    int curCoin = 0;
    int getCoin = 0;
    int getExp = 0;
    int getScore = 0;
    int pkgSize = 0;
    int pkgUseSize = 0;
    // Item template id to amount.
    std::map<int, int> itemMap;
    int rewards[3] = {0, 0, 0};
    // Kept for the record's layout; no settlement sets or reads them.
    bool reservedFlag = false;
    int reservedA = 0;
    int reservedB = 0;
    // The power a won fight costs: the barrier's or the activity's.
    int powerCost = 0;
    int robEnergyCost = 0;
    bool robflag = false;
    float completionPercent = 0.0f;
    // The tower's failed win condition.
    std::string towerTip;
};
