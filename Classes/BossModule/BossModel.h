#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// One of the three top-damage entries; rank 0 when empty.
struct damageRank {
    int rank = 0;
    std::string totalDam;
    std::string name;
};

// One boss as the server sends it; stat 0 not open yet, 1 can be fought, 2 killed.
struct bossInfoFromSvr {
    int id = 0;
    int hp = 0;
    int rewardCoin = 0;
    int prop = 0;
    int needLvl = 0;
    int stat = 0;
    std::string name;
    std::string killer;
};

// One row of the damage ranking.
struct lastDamRank {
    int resID = 0;
    std::string name;
    int level = 0;
    int atk = 0;
    int orderNum = 0;
    std::string totalDam;
};

// One damage reward tier: claimable when the damage reached it and it is not claimed.
struct rewardIDInfo {
    int id = 0;
    bool canGet = false;
};

// The world boss store. The screen and the battle read and write its fields directly.
class BossModel : public Observable, public SingleInstance<BossModel> {
public:
    static constexpr int kFirstRewardId = 16;
    static constexpr int kLastRewardId = 27;
    static constexpr int kSettlementNotice = 17003;

    // The main information (17001): notifies 17001, then 17003 when a fight result waits.
    void parseBossMain(const Json::Value& data);
    void parseInspire(const Json::Value& data);
    void parseClearCoolTime(const Json::Value& data);
    void parseGetReward(const Json::Value& data);
    void parseDamageRank(const Json::Value& data);

    // Rebuilds the twelve tiers from the damage reward table and the total damage.
    void setRewardId();
    // Tiers already claimed are not claimable.
    void resetRewardId();
    // The settlement of a fight that ended the event; notifies 17003.
    void parseEndLastFightToScene(const Json::Value& data);

    // 1 running, 0 not running.
    int m_openFlag = 0;
    // The reply's seconds plus one: the countdown the screen runs.
    int m_leftSeconds = 0;
    damageRank m_top3[3];
    int m_cdSeconds = 0;
    std::vector<bossInfoFromSvr> m_bossInfos;
    float m_atkInc = 0.0f;
    int m_guwuTimes = 0;
    int m_fightBossId = 0;
    std::string m_myTotalDam;
    int m_myOrderNum = 0;
    std::string m_rankMyTotalDam;
    int m_rankMyOrderNum = 0;
    int m_totalDam = 0;
    // Ascending by place.
    std::vector<lastDamRank> m_top50;
    std::vector<int> m_gotRewardIds;
    std::vector<rewardIDInfo> m_rewardIds;
    // A fight result waits to be announced after the next main information.
    bool m_showFightResult = false;
    int m_fightBossIndex = 0;
    // 1 when the last fight ended the event.
    int m_endFlag = 0;
    // Gold prices of the purchase being bought, for the analytics report.
    int m_inspireCost = 0;
    int m_clearCdCost = 0;

private:
    friend class SingleInstance<BossModel>;
    BossModel() = default;
    ~BossModel() = default;

    void readBosses(const Json::Value& list);
    void readClaimedTiers(const Json::Value& list);
    // The player's new gold, then the player model's observers.
    static void takeGold(const Json::Value& data);
};
