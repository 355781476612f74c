#pragma once

#include "LimitTimeHero/LimitTimeHeroModel.h"

#include <string>
#include <utility>
#include <vector>

// The event's list texts: decimal numbers joined by '|', with ';' or ',' inside a group.
namespace limit_texts {

// "point" "100|300" with "pointReward" "2001,5;2002,1|2003,10": a box per score that has a
// group, numbered from 0.
std::vector<RewardBox> scoreBoxes(const std::string& point, const std::string& pointReward);
// "rank" "4|10" is the band 4 to 10; "5" the band 5 to 5.
std::pair<int, int> rankBand(const std::string& rank);
// "rankReward" "2001;5|2002;1": item and count per entry.
std::vector<RankRewardItem> rankItems(const std::string& rankReward);

}  // namespace limit_texts
