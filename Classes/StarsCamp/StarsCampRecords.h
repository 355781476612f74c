#pragma once

#include <string>
#include <vector>

// One hero slot of a star camp: the hero, the stone inlaid and the stones bought for the
// slot, its four bonuses (HeroStone ids, 0 not earned) and what the inlaid stone adds.
struct One_Hero_Attribute {
    int heroId = 0;  // template id
    int stoneId = 0;  // 0 none
    int collectBuffId = 0;
    int qualityBuffId = 0;
    int starBuffId = 0;
    int jewelBuffId = 0;
    float bonusPercent = 0.0f;
    int atk = 0;
    int hp = 0;
    int pdd = 0;
    int mdd = 0;
    std::string stoneName;
    std::string stoneIcon;
    std::vector<int> ownedStoneIds;
};

// One star camp: its StarCampLinup row's data, its five slots and their totals.
struct One_StarsCamp_Attribute {
    int starId = 0;
    std::vector<One_Hero_Attribute> heroList;
    int type = 0;
    int level = 0;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    int totalAtk = 0;
    int totalHp = 0;
    int totalPdd = 0;
    int totalMdd = 0;
};
