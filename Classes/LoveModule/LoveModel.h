#pragma once

#include <vector>

#include "LoveModule/LoveRecords.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

// The affection store: the player's heroes with their goodwill and mini-game state, the
// gifts, the reward lists of the last replies, the treasure maps and board, the guess
// prices and the heroes new to the player. The controller hands it each reply's "data";
// every parse raises its LOVE_EVENT_TYPE. Pointers into a list hold until the next parse
// that clears, refills, appends to or sorts it.
class LoveModel : public Observable, public SingleInstance<LoveModel> {
public:
    void notify(LOVE_EVENT_TYPE event, void* data);

    void parseHeroListInfoData(const Json::Value& data);
    void parseHeroSendGiftData(const Json::Value& data);
    void parseHeroBuyGiftData(const Json::Value& data);
    void parseHeroFingerGuessData(const Json::Value& data);
    void parseHeroPlayMapData(const Json::Value& data);
    void parseHeroChooseMapData(const Json::Value& data);
    void parseHeroChooseMapEvent(const Json::Value& data);
    void parseGuessCountInfo(const Json::Value& data);
    void parseGuessCount(const Json::Value& data);
    void parseAddAttribute(const Json::Value& data);
    void parseResetAttribute(const Json::Value& data);
    void parseChangeGuess(const Json::Value& data);
    void parseGetGuessPrize(const Json::Value& data);

    bool findNewPetId(int heroId) const;
    // Appends a positive id not listed yet; the flag does not change the list.
    void addNewPetId(int heroId, bool flag);
    void removeNewPetId(int heroId);

    LOVE_HERO_INFO* getHeroByHeroId(int heroId);

    std::vector<LOVE_HERO_INFO>* getLoveHeroInfoVec() { return &mHeroList; }
    std::vector<LOVE_GIFT_INFO>* getLoveGiftInfoVec() { return &mGiftList; }
    std::vector<SEND_GIFT_REWARD>* getLoveGiftReeardVec() { return &mGiftRewards; }
    std::vector<SEND_GIFT_REWARD>* getExtraReward() { return &mExtraRewards; }
    std::vector<PLAY_MAP>* getPlayMap() { return &mPlayMaps; }
    std::vector<int>* getPlayStepChange() { return &mStepChanges; }
    std::vector<SEND_GIFT_REWARD>* getBoxItem() { return &mBoxItems; }
    std::vector<SEND_GIFT_REWARD>* getPlayRewardItem() { return &mRewardItems; }
    std::vector<PLAY_MAP_NODE_INFO>* getPlayMapNode() { return &mMapNodes; }
    std::vector<int>* getGoodWillAddVec() { return &mGoodWillAdds; }
    std::vector<int>* getFingerGoodWillAddVec() { return &mFingerGoodWillAdds; }
    int* getplayMapStepCount() { return &mPlayStep; }
    int* getPlayFlag() { return &mPlayFlag; }
    int* getAllPlayCount() { return &mAllPlayCount; }
    int* getGuessCount() { return &mDrinkHero; }
    bool* getPlayMapBack() { return &mPlayMapBack; }

    int getPlayFightId() const { return mFightId; }
    int getCurCHooseXy() const { return mChooseCoords; }
    int getFingerOutCome() const { return mFingerOutcome; }
    int getBuyGuessPrice() const { return mBuyGuessPrice; }
    int getChangeGuessPrice() const { return mChangeGuessPrice; }
    int getBuyGuessCurCount() const { return mBuyGuessCurCount; }
    int getBuyGuessMaxCount() const { return mBuyGuessMaxCount; }

private:
    friend class SingleInstance<LoveModel>;
    LoveModel() = default;
    ~LoveModel() = default;

    void addNewPets(const Json::Value& data);
    void sortHeroes();
    // The finger-guess and change-the-hand replies; the first also carries outcome and price.
    void parseGuess(const Json::Value& data, bool withOutcome);
    void parseAttributes(const Json::Value& data);

    std::vector<LOVE_HERO_INFO> mHeroList;
    std::vector<LOVE_GIFT_INFO> mGiftList;
    std::vector<SEND_GIFT_REWARD> mGiftRewards;
    std::vector<SEND_GIFT_REWARD> mExtraRewards;
    std::vector<PLAY_MAP> mPlayMaps;
    int mPlayStep = 0;
    std::vector<int> mStepChanges;
    std::vector<SEND_GIFT_REWARD> mBoxItems;
    int mFightId = 0;
    std::vector<SEND_GIFT_REWARD> mRewardItems;
    std::vector<PLAY_MAP_NODE_INFO> mMapNodes;
    int mChooseCoords = 0;
    int mPlayFlag = 0;
    bool mPlayMapBack = false;
    std::vector<int> mNewPetIds;
    int mAllPlayCount = 0;
    int mDrinkHero = 0;
    std::vector<int> mGoodWillAdds;
    std::vector<int> mFingerGoodWillAdds;
    int mFingerOutcome = 0;
    int mBuyGuessPrice = 0;
    int mChangeGuessPrice = 0;
    int mBuyGuessCurCount = 0;
    int mBuyGuessMaxCount = 0;
};

// The order of the hero list: unlocked first; among them new heroes, then the greater
// aptitude, the greater level, the smaller sort; locked ones by their sort.
bool sortHero(LOVE_HERO_INFO a, LOVE_HERO_INFO b);
