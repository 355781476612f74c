/*
 * Holds the sign-in board as last received and applies claims to it. A list reply rebuilds the
 * days, while a claim reply works out the rewards to show, updates the bag, player and heroes, and
 * then changes at most two days in place. Both finish with a single notice after the fields are
 * set, so observers read a complete state.
 */
#include "Sign/LayerSignModel.h"

#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Time/LocalTimer.h"

LayerSignModel::LayerSignModel() : mServerTime(LocalTimer::getInstance()->getCurServerTime()) {}

void LayerSignModel::parseSignData(const Json::Value& data) {
    mLoaded = true;
    mDays.clear();
    mShowHeroId = reply::toInt(data, "showHeroId");
    mShowHeroCount = reply::toInt(data, "showHeroAmount");
    mPrice = reply::toInt(data, "price");
    for (const Json::Value& item : reply::array(data, "rewardItem")) {
        LayerSignParam day;
        // Taken before the push, so the entry at index 0 becomes day 1.
        day.day = static_cast<int>(mDays.size()) + 1;
        // A day without a valid template keeps the default reward but is still added, since claims
        // address days by position.
        if (reply::toInt(item, "templateId") > 0) {
            day.reward.templateId = reply::toInt(item, "templateId");
            day.reward.amount = reply::toInt(item, "amount");
        }
        day.vipLevel = reply::toInt(item, "vipLevel");
        day.vipDouble = reply::toInt(item, "vipDouble");
        day.rewardBet = reply::toInt(item, "rewardBet");
        day.stat = reply::toInt(item, "stat");
        mDays.push_back(day);
    }
    const Json::Value& header = reply::object(data, "rewardList");
    mHeader.step = reply::toInt(header, "step");
    mHeader.moon = reply::toInt(header, "moon");
    notify(SIGN_EVENT_LIST, nullptr);
}

void LayerSignModel::parseSignGetData(const Json::Value& data) {
    mPrice = reply::toInt(data, "price");
    mPetId = reply::toInt(data, "petId");
    const Json::Value& change = reply::object(data, "changeInfo");
    // Starts from an empty record so that nothing from an earlier claim is shown again.
    mRewardShow = _ReWard_Show();
    // The coin key is the new total: the gain is what it adds to the record.
    if (reply::has(change, "coin")) {
        // With 500 on record and 800 in the reply, the gain is 300. This has to come before
        // updateData() below, which applies the same change to the player's record.
        mRewardShow.coin = reply::toInt(change, "coin") - MainModel::getInstance()->getMainParam()->coin;
    }
    mRewardShow.gold = reply::toInt(data, "addgold");
    std::vector<tagTOOL_New_INFO> gained;
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, &gained);
    for (const tagTOOL_New_INFO& item : gained) mRewardShow.items.push_back({item.templateId, item.count});
    MainModel::getInstance()->updateData(change, nullptr);
    HeroModel::getInstance()->updateData(reply::array(change, "petList"));
    const Json::Value& header = reply::object(data, "rewardList");
    mHeader.step = reply::toInt(header, "step");
    mHeader.moon = reply::toInt(header, "moon");
    // Each index holds the day this reply changed, or -1 if that key changed none.
    mSignIdx1 = changeDay(data, "num", "signInfo");
    mSignIdx2 = changeDay(data, "num2", "signInfo2");
    notify(SIGN_EVENT_GET, nullptr);
}

// A reply without the key changes no day: read as 0 it would take the first day's state.
int LayerSignModel::changeDay(const Json::Value& data, const char* key, const char* stateKey) {
    if (!reply::has(data, key)) return -1;
    const int position = reply::toInt(data, key, -1);
    // With 30 days loaded, positions 0 to 29 pass. Before a list has arrived there are no days, so
    // every position is turned down.
    if (position < 0 || position >= static_cast<int>(mDays.size())) return -1;
    mDays[position].stat = reply::toInt(reply::object(data, stateKey), "stat");
    return position;
}

void LayerSignModel::notify(SIGN_EVENT_TYPE event, void* data) { notifyChange(event, data); }
