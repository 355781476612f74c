#pragma once

#include "MainModule/MainParam.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "Utils/Time/TimeLocalListener.h"

#include <json/value.h>

#include <vector>

// Keeps the player's main record for one login, and recovers stamina and energy by the
// second on the client clock while either is below its cap. No setter notifies: the
// caller does once its reply is applied.
class MainModel : public TimeLocalListener, public Observable, public SingleInstance<MainModel> {
public:
    // The role-login reply's "data"; the login starts the clock with its "timestamp" after.
    void initData(const Json::Value& data);
    // The currency and resource keys a reply carries; rises of the currencies are listed
    // in `gains` when it is not null. Notifies once at the end.
    void updateData(const Json::Value& data, std::vector<CHABGE_PRIZE_ITEM>* gains);
    // The same keys, but the gains listed are the reply's "showItem" entries.
    void updateDataTwo(const Json::Value& data, std::vector<CHABGE_PRIZE_ITEM>* gains);

    // Valid as long as the model lives.
    MainParam* getMainParam() { return &mMainParam; }
    TradingStatus* getTradingStatus() { return &mTradingStatus; }

    // A rise is reported to analytics as a reward unless `quiet` (the recharge result).
    void setGold(int gold, bool quiet);
    void setSilver(int coin) { mMainParam.coin = coin; }
    // Both recount the recovery.
    void setPower(int power);
    void setEnergy(int energy);
    void setGroupMoney(int credit) { mMainParam.credit = credit; }
    void setHunTiandan(int amount) { mMainParam.hunTiandan = amount; }
    void setJiuZhuandan(int amount) { mMainParam.jiuZhuandan = amount; }
    void setCuiLianMoney(int amount) { mMainParam.quenching = amount; }
    void setVipExp(int exp) { mMainParam.vipexp = exp; }
    void setVipLv(int level) { mMainParam.vipLevel = level; }
    void setPvpScore(int score) { mMainParam.score = score; }
    void setTrialScore(int score) { mMainParam.trials = score; }
    void setGroupInfo(int id, std::string name);

    bool getMonthCardIsOpen() const { return mShowMonthCard; }
    bool getActCodeIsOpen() const { return mShowActiveCode; }
    int getBossOpenFlag() const { return mBossOpenFlag; }
    void setBossOpenFlag(int flag) { mBossOpenFlag = flag; }

    // Seconds until the resource is full (0 or less while it does not recover) and until
    // its next point; seconds per point.
    int getPowerLeftTime() const { return mPowerLeftTime; }
    int getEnergyLeftTime() const { return mEnergyLeftTime; }
    int getPowerNextTime() const { return mPowerNextTime; }
    int getEnergyNextTime() const { return mEnergyNextTime; }
    int getPowerInterval() const { return mPowerInterval; }
    int getEnergyInterval() const { return mEnergyInterval; }
    int getLoginTimestamp() const { return mLoginTimestamp; }

    void timeTick(int elapsedSeconds) override;

private:
    friend class SingleInstance<MainModel>;
    MainModel() = default;
    virtual ~MainModel();

    // One of the two recovering resources, as the countdowns see it.
    struct Recovery {
        int& value;
        int cap;
        int& nextTime;
        int& leftTime;
        int interval;
        int leftTimeId;  // told to the recovery hub
        int valueId;
    };
    Recovery power();
    Recovery energy();
    void openTimer();
    void setTimerState();
    void tick(Recovery resource, int elapsed);
    void listUntil(int endTimeStamp);

    MainParam mMainParam;
    TradingStatus mTradingStatus;
    int mPowerLeftTime = 0;
    int mEnergyLeftTime = 0;
    int mBossOpenFlag = 0;
    int mPowerNextTime = 0;
    int mEnergyNextTime = 0;
    int mLoginTimestamp = 0;
    int mPowerInterval = 0;
    int mEnergyInterval = 0;
    int mLoginLocalTime = 0;
    bool mShowMonthCard = true;
    bool mShowActiveCode = true;
};
