#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The arena's four commands. Listens from first use to logout; every accepted reply goes
// to the arena store, which tells the screens.
class PvpController : public ICommListener, public SingleInstance<PvpController> {
public:
    static constexpr int kPvpInfo = 14009;
    static constexpr int kRank = 14013;
    static constexpr int kPrize = 14054;
    static constexpr int kBuyCount = 14055;

    void getPvpInfo();
    void getRank();
    // `rewardType` is the flag index (bot - 1) of the victory row claimed.
    void getPvpPrize(int rewardType);
    void buyPvpCount(int times);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<PvpController>;
    PvpController();
    ~PvpController() override;
};
