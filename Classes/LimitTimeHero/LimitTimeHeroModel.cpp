/*
 * Holds the limited-time event as the server's replies describe it and tells observers what
 * changed. The table reply rebuilds the event list, gives each event a phase by the server clock
 * and arms an alarm; the main-info reply then brings score, ranking and prices and marks the boxes
 * of the first event, which serves as the current one. Draw replies are paired with a queue of
 * sent draws for the purchase report, and their changes go on to the player and item stores. The
 * reply handlers notify last, so observers read finished data.
 */
#include "LimitTimeHero/LimitTimeHeroModel.h"

#include "HeroModule/HeroModel.h"
#include "LimitTimeHero/LimitTimeHeroTexts.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Numbers/DrawSeed.h"
#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Time/LocalTimer.h"

#include <algorithm>

namespace {

// The item-system rows of the draw prices, one and ten, by event kind.
constexpr int kHeroCostOneRow = 10129;
constexpr int kHeroCostTenRow = 10130;
constexpr int kBoxCostOneRow = 10131;
constexpr int kBoxCostTenRow = 10132;
// The purchase names of the analytics report, one and ten, by event kind.
constexpr int kHeroPurchaseOneText = 10248;
constexpr int kHeroPurchaseTenText = 10249;
constexpr int kBoxPurchaseOneText = 10250;
constexpr int kBoxPurchaseTenText = 10251;

std::vector<RankRewardData> rankBands(const Json::Value& mailInfoList) {
    std::vector<RankRewardData> bands;
    for (const Json::Value& entry : mailInfoList) {
        RankRewardData band;
        band.id = reply::toInt(entry, "id");
        band.activity = reply::toInt(entry, "activity");
        band.tips = reply::toString(entry, "tips");
        std::tie(band.rankFrom, band.rankTo) = limit_texts::rankBand(reply::toString(entry, "rank"));
        band.items = limit_texts::rankItems(reply::toString(entry, "rankReward"));
        bands.push_back(std::move(band));
    }
    return bands;
}

// A missing row leaves `cost` as it was, so the last price read, or the initial 0, stays in use.
void readCost(int row, int& cost) {
    if (RowData* found = rowOrLog(DataManager::getInstance()->searchToolSystemById(row), "LimitTimeHeroModel",
                                  DATA_TOOL_SYSTEM, row))
        cost = found->getIntData("value");
}

}  // namespace

LimitTimeHeroModel::LimitTimeHeroModel() : mShuffle(DrawSeed::next()) {}

LimitTimeHeroModel::~LimitTimeHeroModel() {
    // openTimer registers the model with the clock, so it has to leave before it dies or the clock
    // would call a dead listener. The clock may not exist at this point, hence the null check.
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeTimeStampListener(this);
}

// Points into mActList: a new table reply or the end of the showing phase invalidates the pointer,
// so fetch it again rather than keep it.
ActData* LimitTimeHeroModel::getActData() { return mActList.empty() ? nullptr : &mActList.front(); }

bool LimitTimeHeroModel::isCanGetScoreBox() {
    const ActData* act = getActData();
    return act && std::any_of(act->boxes.begin(), act->boxes.end(), [](const RewardBox& box) { return box.canGet; });
}

const std::vector<RankRewardData>& LimitTimeHeroModel::getRankRewardData() {
    // The method returns a reference, so the case without an event needs an empty list that
    // outlives the call.
    static const std::vector<RankRewardData> kNone;
    const ActData* act = getActData();
    return act ? act->rankRewards : kNone;
}

RewardBox* LimitTimeHeroModel::getRewardBoxById(int id) {
    ActData* act = getActData();
    if (!act) return nullptr;
    const auto found =
        std::find_if(act->boxes.begin(), act->boxes.end(), [id](const RewardBox& box) { return box.id == id; });
    return found == act->boxes.end() ? nullptr : &*found;
}

// A phase includes its start and excludes its end. With openTime 1000, overTime 4000 and
// showEndTime 4600, the event is not open at 900, drawing with 1500 left at 2500, showing at 4000
// and over at 4600. Differences are taken in 64 bits, since subtracting the unsigned times
// directly could wrap.
void LimitTimeHeroModel::setActState(ActData* act) {
    const long long now = LocalTimer::getInstance()->getCurServerTime();
    if (now < static_cast<long long>(act->openTime)) {
        act->state = LIMIT_HERO_NOT_OPEN;
        // The full length of the drawing phase, not the wait for it, so the value already fits
        // when timeOut switches the state to drawing without touching leftTime.
        act->leftTime = saturatedInt(static_cast<long long>(act->overTime) - act->openTime);
    } else if (now < static_cast<long long>(act->overTime)) {
        act->state = LIMIT_HERO_DRAWING;
        act->leftTime = saturatedInt(static_cast<long long>(act->overTime) - now);
    } else if (now < act->showEndTime) {
        act->state = LIMIT_HERO_SHOWING;
        act->leftTime = 0;
    } else {
        act->state = LIMIT_HERO_OVER;
        act->leftTime = 0;
    }
}

void LimitTimeHeroModel::initActInfoFromSvr(const Json::Value& data) {
    // Rebuilding drops the claimed marks too: the new boxes are neither got nor claimable until
    // setBoxOpenState runs again.
    mActList.clear();
    for (const Json::Value& entry : reply::array(data, "ActiveInfoList")) {
        ActData act;
        act.id = reply::toInt(entry, "id");
        act.name = reply::toString(entry, "name");
        act.type = reply::toInt(entry, "type");
        act.heroId = reply::toInt(entry, "heroId");
        act.openTime = static_cast<unsigned int>(reply::toInt64(entry, "openTime"));
        act.overTime = static_cast<unsigned int>(reply::toInt64(entry, "overTime"));
        act.showEndTime = saturatedInt(static_cast<long long>(act.overTime) + reply::toInt(entry, "showTime"));
        act.serverTime = reply::toInt(entry, "serverTime");
        act.timeTyp = reply::toInt(entry, "timeTyp");
        // Reads openTime, overTime and showEndTime, so those must be filled first.
        setActState(&act);
        act.boxes = limit_texts::scoreBoxes(reply::toString(entry, "point"), reply::toString(entry, "pointReward"));
        act.rankRewards = rankBands(reply::array(entry, "mailInfoList"));
        mActList.push_back(std::move(act));
    }
    mGettedTableData = true;
    openTimer();
    notifyPhase();
}

void LimitTimeHeroModel::notifyPhase() {
    const ActData* act = getActData();
    const bool running = act && (act->state == LIMIT_HERO_DRAWING || act->state == LIMIT_HERO_SHOWING);
    notifyChange(running ? LIMIT_HERO_EVENT_RUNNING : LIMIT_HERO_EVENT_NONE);
}

// Waits for openTime while the event is not open and for showEndTime while it is showing; in the
// drawing and over phases no alarm is set.
void LimitTimeHeroModel::openTimer() {
    ActData* act = getActData();
    if (!act) return;
    if (act->state == LIMIT_HERO_NOT_OPEN) {
        setTimeStamp(saturatedInt(act->openTime));
    } else if (act->state == LIMIT_HERO_SHOWING) {
        setTimeStamp(act->showEndTime);
    } else {
        return;
    }
    LocalTimer::getInstance()->addTimeStampListener(this);
}

// Goes by the stored state alone and does not read the clock again, so it must be called only once
// the armed moment has come.
void LimitTimeHeroModel::timeOut() {
    ActData* act = getActData();
    if (!act) return;
    if (act->state == LIMIT_HERO_NOT_OPEN) {
        act->state = LIMIT_HERO_DRAWING;
        notifyChange(LIMIT_HERO_EVENT_RUNNING);
    } else if (act->state == LIMIT_HERO_SHOWING) {
        // Copied because `act` points into the list that remove_if rearranges; comparing with
        // act->id during the pass could read another event's id.
        const int ended = act->id;
        mActList.erase(std::remove_if(mActList.begin(), mActList.end(),
                                      [ended](const ActData& other) { return other.id == ended; }),
                       mActList.end());
        notifyChange(LIMIT_HERO_EVENT_NONE);
    }
}

void LimitTimeHeroModel::initMainInfoFromSvr(const Json::Value& data) {
    mCanBuyFree = reply::toInt(data, "isFree") != 0;
    mMyScore.topId = reply::toInt(data, "myTopId");
    mMyScore.score = reply::toInt(data, "myScore");
    mMyScore.nickName.clear();
    // Needs the score stored just above, since it is compared with each box's needScore.
    setBoxOpenState(data);
    setScoreRankData(data);
    setCosts();
    notifyChange(LIMIT_HERO_EVENT_MAIN_INFO);
}

// "rewardList" holds the ids of the boxes claimed.
void LimitTimeHeroModel::setBoxOpenState(const Json::Value& data) {
    ActData* act = getActData();
    if (!act) return;
    const Json::Value& claimed = reply::array(data, "rewardList");
    // `got` is set here but not cleared, so a later reply with a shorter list does not reopen a
    // box. With a score of 250 and needs of 100 and 300, claiming box 0 leaves neither claimable:
    // the first is got, the second is 50 short. The fallback id -1 matches no box, as ids start at
    // 0.
    for (RewardBox& box : act->boxes) {
        for (const Json::Value& id : claimed) {
            if (reply::asInt(id, -1) == box.id) box.got = true;
        }
        box.canGet = mMyScore.score >= box.needScore && !box.got;
    }
}

void LimitTimeHeroModel::setScoreRankData(const Json::Value& data) {
    mScoreRankList.clear();
    for (const Json::Value& entry : reply::array(data, "topInfo")) {
        mScoreRankList.push_back(
            {reply::toInt(entry, "topId"), reply::toString(entry, "nickName"), reply::toInt(entry, "score")});
    }
    // Stable, so entries sharing a topId keep the order of the reply.
    std::stable_sort(mScoreRankList.begin(), mScoreRankList.end(),
                     [](const ScoreRank& a, const ScoreRank& b) { return a.topId < b.topId; });
}

// Prices follow the current event's kind; with no event, or another kind, the earlier values stay.
void LimitTimeHeroModel::setCosts() {
    const ActData* act = getActData();
    if (!act) return;
    if (act->type == ACT_TYPE_HERO) {
        readCost(kHeroCostOneRow, mCostOne);
        readCost(kHeroCostTenRow, mCostTen);
    } else if (act->type == ACT_TYPE_BOX) {
        readCost(kBoxCostOneRow, mCostOne);
        readCost(kBoxCostTenRow, mCostTen);
    }
}

void LimitTimeHeroModel::noteDrawSent(ChouKaType kind) {
    // Whether the draw is free is fixed at sending, because the reply overwrites mCanBuyFree
    // before the purchase is reported. A ten-draw is never marked free.
    mSentDraws.push_back({kind, kind == CHOU_KA_ONE && mCanBuyFree});
}

std::optional<LimitTimeHeroModel::SentDraw> LimitTimeHeroModel::takeSentDraw() {
    if (mSentDraws.empty()) return std::nullopt;
    const SentDraw sent = mSentDraws.front();
    mSentDraws.pop_front();
    return sent;
}

// Only a paid draw is a purchase, reported at its own kind's price; a reply that answers
// no draw of ours reports nothing.
void LimitTimeHeroModel::reportPurchase(int type, const std::optional<SentDraw>& sent) const {
    if (!sent || sent->free) return;
    const bool ten = sent->kind == CHOU_KA_TEN;
    const int text = type == ACT_TYPE_HERO ? (ten ? kHeroPurchaseTenText : kHeroPurchaseOneText)
                                           : (ten ? kBoxPurchaseTenText : kBoxPurchaseOneText);
    // A ten-draw counts as one purchase at the ten-draw price, hence the quantity of 1.
    TalkingData::onPurchase(DataManager::getInstance()->searchCommonTexdtById(text), 1, getCost(sent->kind));
}

void LimitTimeHeroModel::setTakeCardData(const Json::Value& data, const std::optional<SentDraw>& sent) {
    mCanBuyFree = reply::toInt(data, "isFree") != 0;
    mBuyItemParams.clear();
    for (const Json::Value& entry : reply::array(data, "newItemList")) {
        GetItemParam item;
        item.id = reply::toInt(entry, "id");
        item.amount = reply::toInt(entry, "amount");
        item.count2 = reply::toInt(entry, "count2");
        mBuyItemParams.push_back(item);
    }
    std::shuffle(mBuyItemParams.begin(), mBuyItemParams.end(), mShuffle);
    reportPurchase(ACT_TYPE_HERO, sent);
    const Json::Value& change = reply::object(data, "changeInfo");
    MainModel::getInstance()->updateData(change, nullptr);
    HeroModel::getInstance()->updateData(reply::array(change, "petList"));
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, nullptr);
    notifyChange(LIMIT_HERO_EVENT_TAKE_CARD);
}

// Unlike a hero draw, the item list is read from the reply itself rather than from its changeInfo,
// and no hero list is applied.
void LimitTimeHeroModel::setOpenBoxData(const Json::Value& data, const std::optional<SentDraw>& sent) {
    mCanBuyFree = reply::toInt(data, "isFree") != 0;
    reportPurchase(ACT_TYPE_BOX, sent);
    mBuyItemParams.clear();
    for (const Json::Value& entry : reply::array(data, "newItemList")) {
        GetItemParam item;
        item.id = reply::toInt(entry, "id");
        item.amount = reply::toInt(entry, "amount");
        // An item without a row keeps its place with an empty name, so the number of results, by
        // which the box screen tells one draw from ten, still holds.
        if (RowData* row =
                rowOrLog(DataManager::getInstance()->searchToolById(item.id), "LimitTimeHeroModel", DATA_TOOL, item.id))
            item.name = row->getStringData("itemName");
        mBuyItemParams.push_back(item);
    }
    std::shuffle(mBuyItemParams.begin(), mBuyItemParams.end(), mShuffle);
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
    MainModel::getInstance()->updateData(reply::object(data, "changeInfo"), nullptr);
    notifyChange(LIMIT_HERO_EVENT_TAKE_CARD);
}

void LimitTimeHeroModel::getGetScoreBox(const Json::Value& data) {
    // Takes in the new claims; the score they are judged with is the one from the last main-info
    // reply.
    setBoxOpenState(data);
    const Json::Value& change = reply::object(data, "changeInfo");
    MainModel::getInstance()->updateData(change, nullptr);
    HeroModel::getInstance()->updateData(reply::array(change, "petList"));
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, nullptr);
    notifyChange(LIMIT_HERO_EVENT_SCORE_BOX);
}
