#pragma once

#include "Communication/ICommListener.h"

// The world boss's requests; it belongs to the world boss screen and hears replies only
// while that screen exists. The fight and its settlement (17002, 17003) are the battle's.
class BossController : public ICommListener {
public:
    static constexpr int kMainInfo = 17001;
    static constexpr int kInspire = 17004;
    static constexpr int kClearCoolTime = 17005;
    static constexpr int kGetReward = 17006;
    static constexpr int kDamageRank = 17007;

    BossController();
    ~BossController() override;
    BossController(const BossController&) = delete;
    BossController& operator=(const BossController&) = delete;

    void sendGetBossMainMsg();
    void sendInspireMsg();
    void sendClearCoolTimeMsg();
    void sendGetRewardMsg(int rewardId);
    void sendGetDamageRankMsg();

    void onRecvMessage(int command, const char* json) override;
};
