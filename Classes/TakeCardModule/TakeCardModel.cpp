/*
 * Keeps the state of the three draw pools and turns two kinds of reply into it: the pool
 * information and the result of a draw. Both paths store prices, counts and countdowns, then call
 * setLocalTime, which registers with the local timer if a countdown is running and works out
 * whether a free draw is available. After that timeTick lowers the countdowns. Observers hear of
 * each stage through notify, and the information and result notices go out last, when the state is
 * complete.
 */
#include "TakeCardModule/TakeCardModel.h"

#include "GiftMall/GiftPopModel.h"
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "TakeCardModule/TakeCardController.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Numbers/DrawSeed.h"
#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Time/LocalTimer.h"

#include <algorithm>

namespace {

// Set locally on each information reply; the reply is not asked for this limit.
constexpr int kCoinFreeLimit = 5;
constexpr int kMysteryBuyType = 3;
// Must not exceed the length of `heroShow`, which parseMysteryPool indexes up to this bound.
constexpr size_t kFeaturedSlots = 4;
// While these tutorial steps run, a draw result opens no timed gift offer over them.
constexpr int kGuideDrawOne = 10009;
constexpr int kGuideDrawTen = 10010;

// Looks the same id up in the character table and in the tool table. A missing row leaves its
// fields at their defaults, so the entry still comes back with its id and hot mark and the slots
// keep their order.
tagHeroInfo featured(int id, bool hot) {
    tagHeroInfo hero;
    hero.id = id;
    hero.hot = hot;
    DataManager* tables = DataManager::getInstance();
    if (RowData* character = rowOrLog(tables->searchCharacterById(id), "TakeCardModel", DATA_CHARACTER, id)) {
        hero.tagTyp = character->getIntData("tagTyp");
        hero.jobType = character->getIntData("jobType");
        hero.name = character->getStringData("name");
        hero.apt = character->getIntData("apt");
        hero.stars = character->getIntData("stars");
    }
    if (RowData* item = rowOrLog(tables->searchToolById(id), "TakeCardModel", DATA_TOOL, id))
        hero.itemInfo = item->getStringData("itemInfo");
    return hero;
}

}  // namespace

TakeCardModel::TakeCardModel() : mShuffle(DrawSeed::next()) {}

// Asks for an existing timer only, so that destroying the model does not create one just to leave
// it.
TakeCardModel::~TakeCardModel() {
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeLocalTimerListener(this);
}

void TakeCardModel::notify(int id, void* data) { notifyChange(id, data); }

void TakeCardModel::parseGetTakeCardInfoData(const Json::Value& data) {
    mLoaded = 1;
    // The record is cleared before any pool is read, so nothing from an earlier reply survives in
    // it. The mystery countdown and hero list are separate members and are not touched here.
    mTakeCardInfo = tag_TAKE_CARD_INFO();

    const Json::Value& coin = reply::object(data, "coindraw");
    mCoinCardSeconds = reply::toInt(coin, "seconds");
    mTakeCardInfo.coin.onecost = reply::toInt(coin, "onecost");
    mTakeCardInfo.coin.tencost = reply::toInt(coin, "tencost");
    mTakeCardInfo.coin.times = reply::toInt(coin, "times");
    mTakeCardInfo.coin.freeLimit = kCoinFreeLimit;
    mTakeCardInfo.coin.freecount = reply::toInt(coin, "freecount");
    mTakeCardInfo.coin.firstflag = reply::toInt(coin, "firstflag");
    mTakeCardInfo.coin.tenflag = reply::toBool(coin, "tenflag");

    const Json::Value& gold = reply::object(data, "golddraw");
    mGoldCardSeconds = reply::toInt(gold, "seconds");
    mTakeCardInfo.gold.onecost = reply::toInt(gold, "onecost");
    mTakeCardInfo.gold.tencost = reply::toInt(gold, "tencost");
    mTakeCardInfo.gold.times = reply::toInt(gold, "times");
    mTakeCardInfo.gold.tenflag = reply::toBool(gold, "tenflag");
    mFirstGet = mTakeCardInfo.gold.tenflag;

    // Has to come before setLocalTime, which compares the countdowns of all three pools.
    parseMysteryPool(reply::object(data, "secretdraw"));
    setLocalTime();
    notify(TAKE_CARD_INFO, nullptr);
}

// A closed pool keeps the countdown and the featured heroes it had.
void TakeCardModel::parseMysteryPool(const Json::Value& secret) {
    TAKE_CARD_ITEM_INFO& mystery = mTakeCardInfo.mystery;
    mystery.flag = reply::toInt(secret, "flag");
    if (mystery.flag != 1) return;
    mMysteryCardSeconds = reply::toInt(secret, "seconds");
    mystery.onecost = reply::toInt(secret, "onecost");
    mystery.vipLimit = reply::toInt(secret, "vipLimit");
    std::vector<int> ids;
    std::vector<int> hot;
    StringFormat::parseCsvStringVec(reply::toString(secret, "heroShow"), ids);
    StringFormat::parseCsvStringVec(reply::toString(secret, "hot"), hot);
    mMysteryHeroes.clear();
    // Stops at the shortest of the three bounds: with three ids and two hot marks, two heroes are
    // stored and the last two `heroShow` entries stay 0.
    for (size_t i = 0; i < kFeaturedSlots && i < ids.size() && i < hot.size(); ++i) {
        mystery.heroShow[i] = ids[i];
        mMysteryHeroes.push_back(featured(ids[i], hot[i] != 0));
    }
}

void TakeCardModel::parseTakeCardResultData(const Json::Value& data) {
    const Json::Value& change = reply::object(data, "changeInfo");
    MainModel::getInstance()->updateData(change, nullptr);

    mTakeCardResult.clear();
    for (const Json::Value& entry : reply::array(data, "newItemList")) {
        tag_New_Card_INFO card;
        card.id = reply::toInt(entry, "id");
        card.amount = reply::toInt(entry, "amount");
        card.count2 = reply::toInt(entry, "count2");
        if (RowData* item =
                rowOrLog(DataManager::getInstance()->searchToolById(card.id), "TakeCardModel", DATA_TOOL, card.id)) {
            card.transNeed = item->getIntData("transNeed");
        }
        mTakeCardResult.push_back(card);
    }
    // Only a mystery draw keeps the order of the reply. The pool is known from the last request's
    // parameters; with no controller there is none, and the cards are shuffled.
    const TakeCardController* controller = TakeCardController::existingInstance();
    if (controller == nullptr || controller->getTakeCardParam()->buyType != kMysteryBuyType) {
        std::shuffle(mTakeCardResult.begin(), mTakeCardResult.end(), mShuffle);
    }

    HeroModel::getInstance()->updateData(reply::array(change, "petList"));
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, nullptr);

    // The new record takes its prices, limits and featured ids from the old one and its counts
    // from the reply. The copying must be done before the assignment below replaces the old
    // record.
    tag_TAKE_CARD_INFO info;
    mCoinCardSeconds = reply::toInt(data, "coinSeconds");
    info.coin.onecost = mTakeCardInfo.coin.onecost;
    info.coin.tencost = mTakeCardInfo.coin.tencost;
    info.coin.freeLimit = mTakeCardInfo.coin.freeLimit;
    info.coin.times = reply::toInt(data, "coinleftTimes");
    info.coin.freecount = reply::toInt(data, "freecount");
    info.coin.firstflag = reply::toInt(data, "firstflag");
    mGoldCardSeconds = reply::toInt(data, "goldSeconds");
    info.gold.onecost = mTakeCardInfo.gold.onecost;
    info.gold.tencost = mTakeCardInfo.gold.tencost;
    info.gold.times = reply::toInt(data, "goldleftTimes");
    info.gold.tenflag = reply::toBool(data, "goldtenflag");
    mFirstGet = info.gold.tenflag;
    mMysteryCardSeconds = reply::toInt(data, "secretSeconds");
    info.mystery.onecost = mTakeCardInfo.mystery.onecost;
    info.mystery.flag = mTakeCardInfo.mystery.flag;
    info.mystery.vipLimit = mTakeCardInfo.mystery.vipLimit;
    std::copy(std::begin(mTakeCardInfo.mystery.heroShow), std::end(mTakeCardInfo.mystery.heroShow),
              std::begin(info.mystery.heroShow));
    mTakeCardInfo = info;
    setLocalTime();

    GuideManager* guide = GuideManager::getInstance();
    if (guide->isGuide(kGuideDrawOne) == nullptr && guide->isGuide(kGuideDrawTen) == nullptr) {
        GiftPopModel::getInstance()->parseGiftPopData(data);
    }
    notify(TAKE_CARD_RESULT, nullptr);
}

void TakeCardModel::setLocalTime() {
    // The stamp follows the longest countdown: with 0, 300 and 7200 seconds at server time 1000000
    // it becomes 1007200. The sum is made in long long so that it cannot overflow before
    // saturatedInt brings it back to int.
    const int longest = std::max({mCoinCardSeconds, mGoldCardSeconds, mMysteryCardSeconds});
    if (longest > 0) {
        LocalTimer* clock = LocalTimer::getInstance();
        setEndTimeStamp(saturatedInt(static_cast<long long>(clock->getCurServerTime()) + longest));
        clock->addLocalTimerListener(this);
    }
    setIsHaveFreeCard();
}

// The coin pool needs both an elapsed countdown and a free draw left, the gold pool only an
// elapsed countdown; the mystery pool has no say. The flag drops to 0 first, and TAKE_CARD_FREE is
// sent only when it is raised again.
void TakeCardModel::setIsHaveFreeCard() {
    mHaveFreeTakeCard = 0;
    if ((mCoinCardSeconds <= 0 && mTakeCardInfo.coin.freecount > 0) || mGoldCardSeconds <= 0) {
        mHaveFreeTakeCard = 1;
        notify(TAKE_CARD_FREE, nullptr);
    }
}

void TakeCardModel::timeTick(int elapsedSeconds) {
    // Tested before the subtraction below, so a countdown that reaches 0 in this tick is picked up
    // by the next one: 1 second left and 1 elapsed gives 0 now and the free notice a tick later.
    if (mCoinCardSeconds <= 0 || mGoldCardSeconds <= 0) setIsHaveFreeCard();
    if (mCoinCardSeconds <= 0 && mGoldCardSeconds <= 0 && mMysteryCardSeconds <= 0) {
        mCoinCardSeconds = 0;
        mGoldCardSeconds = 0;
        setEndTimeStamp(0);
    }
    // After a long pause a countdown keeps counting from where it stood, not cut to 0.
    for (int* seconds : {&mCoinCardSeconds, &mGoldCardSeconds, &mMysteryCardSeconds}) {
        // With 3 seconds elapsed, 10 becomes 7 and 3 becomes 0; the test keeps the subtraction
        // from taking a countdown below 0.
        if (*seconds >= elapsedSeconds) *seconds -= elapsedSeconds;
    }
    notify(TAKE_CARD_TICK, nullptr);
}
