#pragma once

#include <map>
#include <string>

// One fight's settlement as the settlement screen shows it. A default record shows no win,
// 0 stars, zero totals and empty lists.
struct tagSettlementInfo {
    int fightType = 0;
    int barrierId = 0;
    bool win = false;
    int stars = 0;
    // Totals after the fight.
    int power = 0;
    int energy = 0;
    int gold = 0;
    int coin = 0;
    int coinGain = 0;
    int expGain = 0;
    int scoreGain = 0;
    int bagSize = 0;
    int bagUsed = 0;
    // Item template id to amount.
    std::map<int, int> items;
    int rewards[3] = {0, 0, 0};
    bool robSuccess = false;
    float completionPercent = 0.0f;
    // The power a won fight costs: the barrier's or the activity's.
    int powerCost = 0;
    int robEnergyCost = 0;
    // The tower's failed win condition.
    std::string condition;
};
