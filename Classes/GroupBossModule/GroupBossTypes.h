#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 1 the guild ranking; 2 the personal ranking over all players; 3 inside the player's guild.
enum rankType { RANK_GROUP = 1, RANK_PLAYER_ALL = 2, RANK_PLAYER_GUILD = 3 };
// 0 claims without a box id (every claimable box); 1 claims the box named.
enum getRewardMethod { REWARD_ALL = 0, REWARD_ONE = 1 };

// The current guild boss. Health is 64-bit: a boss's "hp" passes 2^31.
struct groupBossInfo {
    int bossNum = 0;
    int totalBossNum = 0;
    int bossId = -1;  // Monster table id
    // The index the fight settlement sends back.
    int bossIdx = 0;
    int resId = -1;
    int level = 0;
    int restLife = 0;
    int maxLife = 0;
    int coolTime = 0;  // seconds
    int64_t curHp = 0;
    int64_t maxHp = 0;
    int tableResId = 0;
    std::string name;
};

struct groupDamRank {
    int rank = 0;  // 1-based place; 0 not ranked
    int emblemId = 0;
    int deadCount = 0;
    std::string name;
    std::string totalDam;  // as sent
};

struct playerDamRank {
    int rank = 0;
    int headId = 41099;  // head icon item
    int vipLevel = 0;
    int level = 0;
    std::string name;
    std::string totalDam;
};

struct rewardItemData {
    int id = 0;  // item template
    int count = 0;
};

// A damage milestone.
struct DamReward {
    int id = 0;  // GroupBoss row
    int64_t value = 0;  // total damage needed
    bool got = false;
    bool canGet = false;
    std::vector<rewardItemData> rewards;
};

// One box of a killed boss; with neither flag it cannot be received.
struct boxReward {
    int id = -1;  // GroupBoss row
    std::string bossName;
    bool got = false;
    bool canGet = false;
    std::vector<rewardItemData> rewards;
};

// A token exchange offer.
struct ExchangeJn {
    int firstId = 0;  // sent back in 30025
    int costItemId = 0;
    int itemId = 0;
    int price = 0;
    int amount = 0;
    std::string itemName;
};
