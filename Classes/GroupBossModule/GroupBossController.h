#pragma once

#include "Communication/ICommListener.h"
#include "GroupBossModule/GroupBossTypes.h"
#include "Utils/Model/SingleInstance.h"

// The guild boss's requests; it listens from the first guild-boss window until logout.
// The fight and its settlement (30026, 30027) are the battle's.
class GroupBossController : public ICommListener, public SingleInstance<GroupBossController> {
public:
    static constexpr int kRank = 30021;
    static constexpr int kMainInfo = 30022;
    static constexpr int kInspire = 30023;
    static constexpr int kDamReward = 30024;
    static constexpr int kExchange = 30025;
    static constexpr int kBossReward = 30028;

    void sendGetRankMsg(rankType type);
    // Never blocks the screen with the waiting mask.
    void sendGetMainInfoMsg();
    void sendInspireMsg();
    void sendGetBossRewardMsg(getRewardMethod method, int rewardId);
    void sendGetDamRewardMsg(int rewardId);
    void sendGetJinNangRewardMsg(int rewardId);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<GroupBossController>;
    GroupBossController();
    ~GroupBossController() override;

    void sendRewardId(int command, int rewardId);
};
