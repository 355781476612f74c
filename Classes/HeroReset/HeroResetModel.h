#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <vector>

struct REWARD_ITEM_INFO {
    int id = 0;
    int num = 0;
};

// The ids of the reset store's notices.
enum HERO_RESET {
    HERO_RESET_PREVIEW = 0,
    HERO_RESET_DONE = 1,
};

// The hero reset's store: the last preview. It outlives a logout: the next preview
// replaces what it holds.
class HeroResetModel : public Observable, public SingleInstance<HeroResetModel> {
public:
    // A preview's "data": fills the four fields and posts HERO_RESET_PREVIEW.
    void parseHeroData(const Json::Value& data);
    void notify(HERO_RESET id, void* data);

    const std::vector<REWARD_ITEM_INFO>& getRewardItemVec() const { return mRewardItems; }
    int getScore() const { return mScore; }
    int getTrials() const { return mTrials; }
    int getCoin() const { return mCoin; }

private:
    friend class SingleInstance<HeroResetModel>;
    HeroResetModel() = default;
    virtual ~HeroResetModel() = default;

    std::vector<REWARD_ITEM_INFO> mRewardItems;
    int mTrials = 0;
    int mCoin = 0;
    int mScore = 0;
};
