#pragma once

#include "TakeCardModule/TakeCardInfo.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "Utils/Time/TimeLocalListener.h"

#include <json/value.h>

#include <random>
#include <vector>

// The ids the card-drawing model notifies with.
enum TakeCardNotify_Type : int {
    TAKE_CARD_INFO = 0,
    TAKE_CARD_RESULT = 1,
    TAKE_CARD_TICK = 2,
    TAKE_CARD_FREE = 3,
};

// The card-drawing pools, their countdowns and the last draw. The ticket flag is the item
// store's to write, so it stays inline here, free of anything the store may not see.
class TakeCardModel : public Observable, public TimeLocalListener, public SingleInstance<TakeCardModel> {
public:
    // The gold pool's ten-draw flag as last reported.
    virtual bool getFirstGet() const { return mFirstGet; }
    virtual void setFirstGet(bool on) { mFirstGet = on; }
    virtual bool getCardInfo() const { return mCardInfo; }
    virtual void setCardInfo(bool on) { mCardInfo = on; }
    // Seconds to each pool's next free draw (the mystery pool's countdown).
    virtual int getcoinCardSeconds() const { return mCoinCardSeconds; }
    virtual void setcoinCardSeconds(int seconds) { mCoinCardSeconds = seconds; }
    virtual int getgoldCardSeconds() const { return mGoldCardSeconds; }
    virtual void setgoldCardSeconds(int seconds) { mGoldCardSeconds = seconds; }
    virtual int getmysteryCardSeconds() const { return mMysteryCardSeconds; }
    virtual void setmysteryCardSeconds(int seconds) { mMysteryCardSeconds = seconds; }
    // Not 0 once the draw information has arrived.
    virtual int getloaded() const { return mLoaded; }
    virtual void setloaded(int loaded) { mLoaded = loaded; }
    virtual int gethaveFreeTakeCard() const { return mHaveFreeTakeCard; }
    virtual void sethaveFreeTakeCard(int have) { mHaveFreeTakeCard = have; }
    virtual int gethaveTakeCardOrder() const { return mHaveTakeCardOrder; }
    virtual void sethaveTakeCardOrder(int have) { mHaveTakeCardOrder = have; }

    // The replies' "data" (outside input: wrong kinds read as defaults).
    void parseGetTakeCardInfoData(const Json::Value& data);
    void parseTakeCardResultData(const Json::Value& data);

    void notify(int id, void* data);
    tag_TAKE_CARD_INFO* getTakeCardInfo() { return &mTakeCardInfo; }
    void updateTakeCardInfo(const tag_TAKE_CARD_INFO& info) { mTakeCardInfo = info; }
    std::vector<tagHeroInfo> getMysteryHeroInfo() const { return mMysteryHeroes; }
    std::vector<tag_New_Card_INFO>* gettakeCardResulHeros() { return &mTakeCardResult; }

    // Coin and gold results are shuffled on this source; tests seed it.
    void setShuffleSeed(unsigned seed) { mShuffle.seed(seed); }

    void setLocalTime();
    void setIsHaveFreeCard();
    void timeTick(int elapsedSeconds) override;

protected:
    friend class SingleInstance<TakeCardModel>;
    TakeCardModel();
    virtual ~TakeCardModel();

private:
    void parseMysteryPool(const Json::Value& secret);

    int mHaveTakeCardOrder = 0;
    int mHaveFreeTakeCard = 0;
    int mLoaded = 0;
    bool mFirstGet = false;
    bool mCardInfo = false;
    int mCoinCardSeconds = 0;
    int mGoldCardSeconds = 0;
    int mMysteryCardSeconds = 0;
    tag_TAKE_CARD_INFO mTakeCardInfo;
    std::vector<tagHeroInfo> mMysteryHeroes;
    std::vector<tag_New_Card_INFO> mTakeCardResult;
    std::mt19937 mShuffle;
};
