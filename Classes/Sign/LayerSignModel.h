#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <vector>

// The ids the sign-in model notifies with.
enum SIGN_EVENT_TYPE : int {
    SIGN_EVENT_LIST = 0,
    SIGN_EVENT_GET = 1,
};

// The day states of the sign-in board.
enum SIGN_STAT : int {
    SIGN_STAT_CLAIMABLE = 1,
    SIGN_STAT_CLAIMED = 2,
    SIGN_STAT_RESIGN = 3,
    SIGN_STAT_VIP_PENDING = 4,
    SIGN_STAT_WAITING = 5,
};

struct SignRewardInfo {
    int templateId = 0;
    int amount = 0;
};

struct SignRewardStateInfo {
    int step = 0;
    int moon = 0;
};

// What the last claim gave.
struct _ReWard_Show {
    std::vector<SignRewardInfo> items;
    int gold = 0;
    int coin = 0;
};

// One day of the month board.
struct LayerSignParam {
    int day = -1;
    SignRewardInfo reward;
    int vipDouble = 0;
    int vipLevel = -1;
    int rewardBet = -1;
    int stat = SIGN_STAT_CLAIMABLE;
};

// The sign-in month board, from the server's list reply, and the last claim's rewards.
class LayerSignModel : public Observable, public SingleInstance<LayerSignModel> {
public:
    // The list reply's "data" (outside input: wrong kinds read as defaults).
    void parseSignData(const Json::Value& data);
    // The claim reply's "data": the stores take its changes, the days it names their states.
    void parseSignGetData(const Json::Value& data);

    const std::vector<LayerSignParam>& getSignParam() const { return mDays; }
    SignRewardStateInfo getSignRewardStateInfo() const { return mHeader; }
    bool getIsLoad() const { return mLoaded; }
    int& getShowHeroId() { return mShowHeroId; }
    int getShowHeroCount() const { return mShowHeroCount; }
    int getPrize() const { return mPrice; }
    _ReWard_Show getRewardShow() const { return mRewardShow; }
    // Server seconds of the window's last opening; the model's creation before that.
    int& getServerTime() { return mServerTime; }
    // The days the last claim changed; -1 for none.
    int getSignIdx1() const { return mSignIdx1; }
    int getSignIdx2() const { return mSignIdx2; }
    // The hero the last claim gave; -1 for none.
    int getPetId() const { return mPetId; }

    void notify(SIGN_EVENT_TYPE event, void* data);

private:
    friend class SingleInstance<LayerSignModel>;
    LayerSignModel();
    // The day at position `key` names, when the reply names one, takes `stateKey`'s state.
    int changeDay(const Json::Value& data, const char* key, const char* stateKey);

    std::vector<LayerSignParam> mDays;
    SignRewardStateInfo mHeader;
    bool mLoaded = false;
    int mShowHeroId = 0;
    int mShowHeroCount = 0;
    int mPrice = 0;
    _ReWard_Show mRewardShow;
    int mServerTime = 0;
    int mSignIdx1 = -1;
    int mSignIdx2 = -1;
    int mPetId = -1;
};
