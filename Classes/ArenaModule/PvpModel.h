#pragma once

#include <json/value.h>

#include <vector>

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The ranked arena's store: the player's orders, the last fight's changes, today's
// challenges and the victory-count reward flags. Getters hand out the field itself.
class PvpModel : public Observable, public SingleInstance<PvpModel> {
public:
    // The "data" of the battle's arena settlement: orders, gold for a better best order,
    // today's arena count and the reward flags. No event: the arena asks again.
    void parsepvpSetMentAccountsData(const Json::Value& data);

    std::vector<int>& getRewardFlag() { return mRewardFlag; }
    int& getpvpOrder() { return mPvpOrder; }
    int& getpvpBestOrder() { return mPvpBestOrder; }
    int& getpvpOrderInc() { return mPvpOrderInc; }
    int& getpvpBestOrderInc() { return mPvpBestOrderInc; }
    int& getGoldCount() { return mGoldCount; }
    int& getPvpDayCount() { return mPvpDayCount; }
    // Challenges left today; the arena's fight-start reply writes it.
    int& getPvpCount() { return mPvpCount; }
    // Whether the last arena fight was won.
    void setWin(bool win) { mWin = win; }
    bool getWin() const { return mWin; }

private:
    friend class SingleInstance<PvpModel>;
    PvpModel() = default;
    ~PvpModel() = default;

    std::vector<int> mRewardFlag;
    int mPvpOrder = 0;
    int mPvpBestOrder = 0;
    int mPvpOrderInc = 0;
    int mPvpBestOrderInc = 0;
    int mGoldCount = 0;
    int mPvpDayCount = 0;
    int mPvpCount = 0;
    bool mWin = false;
};
