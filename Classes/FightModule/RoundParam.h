#pragma once

#include <map>
#include <vector>

#include "FightModule/BuffUpdateParam.h"
#include "FightModule/HarmParam.h"

// A round's end: the ticks of the lasting buffs and the buffs that ran out, by position.
struct RoundParam {
    std::map<int, std::vector<HarmParam>> myHarms;
    std::map<int, std::vector<HarmParam>> enemyHarms;
    std::map<int, BuffUpdateParam> myBuffUpdates;
    std::map<int, BuffUpdateParam> enemyBuffUpdates;
};
