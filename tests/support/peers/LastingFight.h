#pragma once

#include <json/json.h>

class FightTables;

// A fight no one wins before its 20 rounds: normal hits that may poison, an active skill on a
// row that lowers its defence and raises the user's attack, rushes, round-start heals and
// hit-count drains, HP no one gets through. The benchmark times it; the pinned fights pin it.
namespace lastingfight {

void addTables(FightTables& tables);
// `count` fighters from position 0, every one with the same skills.
Json::Value lineUp(int count);

}  // namespace lastingfight
