#pragma once

#include "MainModule/MainParam.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// Keeps the player's main record for one login. No setter notifies: the caller does
// once its reply is applied.
class MainModel : public Observable, public SingleInstance<MainModel> {
public:
    // Valid as long as the model lives.
    MainParam* getMainParam() { return &mMainParam; }
    TradingStatus* getTradingStatus() { return &mTradingStatus; }

    // A rise is reported to analytics as a reward unless `quiet` (the recharge result).
    void setGold(int gold, bool quiet);
    void setSilver(int coin) { mMainParam.coin = coin; }
    void setPower(int power) { mMainParam.power = power; }
    void setEnergy(int energy) { mMainParam.energy = energy; }

private:
    friend class SingleInstance<MainModel>;
    MainModel() = default;

    MainParam mMainParam;
    TradingStatus mTradingStatus;
};
