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

// One day of the month board.
struct LayerSignParam {
    int day = -1;
    SignRewardInfo reward;
    int vipDouble = 0;
    int vipLevel = -1;
    int rewardBet = -1;
    int stat = SIGN_STAT_CLAIMABLE;
};

// The sign-in month board, from the server's list reply.
class LayerSignModel : public Observable, public SingleInstance<LayerSignModel> {
public:
    // The list reply's "data" (outside input: wrong kinds read as defaults).
    void parseSignData(const Json::Value& data);

    const std::vector<LayerSignParam>& getSignParam() const { return mDays; }
    SignRewardStateInfo getSignRewardStateInfo() const { return mHeader; }
    bool getIsLoad() const { return mLoaded; }
    int& getShowHeroId() { return mShowHeroId; }
    int getShowHeroCount() const { return mShowHeroCount; }
    int getPrize() const { return mPrice; }

    void notify(SIGN_EVENT_TYPE event, void* data);

private:
    friend class SingleInstance<LayerSignModel>;
    LayerSignModel() = default;

    std::vector<LayerSignParam> mDays;
    SignRewardStateInfo mHeader;
    bool mLoaded = false;
    int mShowHeroId = 0;
    int mShowHeroCount = 0;
    int mPrice = 0;
};
