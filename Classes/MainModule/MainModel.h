#pragma once

#include "MainModule/MainParam.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

// Keeps the player's main record for one login. No setter notifies: the caller does
// once its reply is applied.
class MainModel : public Observable, public SingleInstance<MainModel> {
public:
    // The role login's "data": the record, today's counts, the first-recharge stage and the
    // login switches; then the observers hear of it. Missing keys read as 0 or "".
    void initData(const Json::Value& data);

    // Valid as long as the model lives.
    MainParam* getMainParam() { return &mMainParam; }
    TradingStatus* getTradingStatus() { return &mTradingStatus; }

    // A rise is reported to analytics as a reward unless `quiet` (the recharge result).
    void setGold(int gold, bool quiet);
    void setSilver(int coin) { mMainParam.coin = coin; }
    void setPower(int power) { mMainParam.power = power; }
    void setEnergy(int energy) { mMainParam.energy = energy; }

    int getBossOpenFlag() const { return mBossOpenFlag; }
    int getLoginTimestamp() const { return mLoginTimestamp; }
    bool getMonthCardIsOpen() const { return mShowMonthCard; }
    bool getActCodeIsOpen() const { return mShowActiveCode; }

private:
    friend class SingleInstance<MainModel>;
    MainModel() = default;

    MainParam mMainParam;
    TradingStatus mTradingStatus;
    int mBossOpenFlag = 0;
    int mLoginTimestamp = 0;
    int mPowerInterval = 0;
    int mEnergyInterval = 0;
    bool mShowMonthCard = true;
    bool mShowActiveCode = true;
};
