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

    // Rebuilds the twelve tiers from the damage reward table and the total damage.
    void setRewardId();
    // Tiers already claimed are not claimable.
    void resetRewardId();
    // The settlement of a fight that ended the event; notifies 17003.
    void parseEndLastFightToScene(const Json::Value& data);

    int m_cdSeconds = 0;
    damageRank m_top3[3];
    std::vector<bossInfoFromSvr> m_bossInfos;
    float m_atkInc = 0.0f;
    int m_guwuTimes = 0;
    std::string m_myTotalDam;
    int m_myOrderNum = 0;
    int m_totalDam = 0;
    std::vector<int> m_gotRewardIds;
    std::vector<rewardIDInfo> m_rewardIds;
    // A fight result waits to be announced after the next main information.
    bool m_showFightResult = false;
    int m_fightBossIndex = 0;
    // 1 when the last fight ended the event.
    int m_endFlag = 0;

private:
    friend class SingleInstance<BossModel>;
    BossModel() = default;
    ~BossModel() = default;

    void readBosses(const Json::Value& list);
};
