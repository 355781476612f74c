/*
 * Holds the operations events' activities and the player's progress, filled from the "data" part
 * of server replies. Each reply parser stores its fields first and notifies at the end, so
 * observers read a finished state. Claim and gift replies also pass their changes on to the tool,
 * hero and main models, and collect the gains to show in mRewardShow on the way. The exchange
 * checks bring three sources together: the costs in the activity table, the counts in the progress
 * reply and what the player holds right now.
 */
#include "OperateActivity/OperateActModel.h"

#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"

#include <unordered_map>

namespace {

constexpr int kMonthCardDaysRow = 10125;
// Compared with an activity's actTyp, not with its id.
constexpr int kExchangeKind = 15;
// The same number heldOf answers with the player's gold.
constexpr int kGoldKind = 11001;

// A list the reply lacks comes back empty, so assigning the result clears what was held before.
std::vector<int> intsOf(const Json::Value& data, const char* key) {
    std::vector<int> ids;
    for (const Json::Value& id : reply::array(data, key)) ids.push_back(reply::asInt(id));
    return ids;
}

std::vector<COMMONA> commonAOf(const Json::Value& data, const char* key, const char* idsKey) {
    std::vector<COMMONA> lists;
    for (const Json::Value& entry : reply::array(data, key)) {
        lists.push_back({intsOf(entry, idsKey), reply::toInt(entry, "actTyp")});
    }
    return lists;
}

std::vector<COMMONB> commonBOf(const Json::Value& data, const char* key, const char* idsKey) {
    std::vector<COMMONB> lists;
    for (const Json::Value& entry : reply::array(data, key)) {
        // The values follow COMMONB's field order. The last two are both int, so swapping them
        // would still compile and mix up activity and progress.
        lists.push_back({intsOf(entry, idsKey), reply::toInt(entry, "actTyp"), reply::toInt(entry, "condition")});
    }
    return lists;
}

std::vector<OPERATEA_PRIZE_ITEM> countsOf(const Json::Value& data, const char* key) {
    std::vector<OPERATEA_PRIZE_ITEM> counts;
    for (const Json::Value& entry : reply::array(data, key)) {
        // Here "actTyp" lands in first and "condition" in second; for the exchange counts
        // isSingleExchanged reads them as the task id and the times exchanged.
        counts.push_back({reply::toInt(entry, "actTyp"), reply::toInt(entry, "condition")});
    }
    return counts;
}

OPERATE_ACT_INFO_ITEM infoOf(const Json::Value& row) {
    OPERATE_ACT_INFO_ITEM info;
    info.id = reply::toInt(row, "id");
    info.tips = reply::toString(row, "tips");
    info.actTyp = reply::toInt(row, "actTyp");
    info.refTyp = reply::toInt(row, "refTyp");
    // The thresholds come as text.
    info.amount1 = leading::toInt(reply::toString(row, "amount1").c_str());
    info.amount2 = leading::toInt(reply::toString(row, "amount2").c_str());
    // Kept as text because an exchange stores its cost list here; isExchangeHave parses it when it
    // is needed, while the rewards below are parsed at once.
    info.amount3 = reply::toString(row, "amount3");
    info.price = reply::toString(row, "price");
    info.actInfo = reply::toString(row, "actInfo");
    info.check = reply::toInt(row, "check");
    info.rewards = OperateActModel::parseRewards(reply::toString(row, "reward"));
    return info;
}

// What the player holds of a cost kind: a currency or the items of a template.
int heldOf(int kind) {
    const MainParam* player = MainModel::getInstance()->getMainParam();
    switch (kind) {
        case 11001: return player->gold;
        case 11002: return player->coin;
        case 11003: return player->score;
        case 11004: return player->trials;
        case 11005: return player->credit;
        case 11006: return player->hunTiandan;
        case 11007: return player->jiuZhuandan;
        case 11009: return player->quenching;
        // A kind without a case above is taken for an item template, 11008 included.
        default: return ToolModel::getInstance()->searchNumByTemplateId(kind);
    }
}

}  // namespace

// For example "11001;500|2003|" gives {11001, 500} and {2003, 0}: the piece after the last bar is
// empty and skipped, and a piece without a semicolon gets the amount 0.
std::vector<OPERATEA_PRIZE_ITEM> OperateActModel::parseRewards(const std::string& text) {
    std::vector<OPERATEA_PRIZE_ITEM> rewards;
    if (text.empty()) return rewards;
    std::vector<std::string> entries;
    StringFormat::split(entries, text, "|");
    for (const std::string& entry : entries) {
        if (entry.empty()) continue;
        const size_t semi = entry.find(';');
        // Without a semicolon find returns npos, and substr then takes the whole piece as the
        // kind.
        const int kind = leading::toInt(entry.substr(0, semi).c_str());
        const int amount = semi == std::string::npos ? 0 : leading::toInt(entry.substr(semi + 1).c_str());
        rewards.push_back({kind, amount});
    }
    return rewards;
}

// Looks at the text because the parsed list no longer shows the difference: a cost "2003" becomes
// amount 0, which any holding meets, and the exchange would seem free. An empty text passes here,
// and isSingleCanExchange turns it down for having no costs.
bool OperateActModel::hasWholeCosts(const std::string& text) {
    std::vector<std::string> entries;
    StringFormat::split(entries, text, "|");
    for (const std::string& entry : entries) {
        if (!entry.empty() && entry.find(';') == std::string::npos) return false;
    }
    return true;
}

void OperateActModel::parseOprateSuppleMentTable(const Json::Value& data) {
    mOperatActivty.clear();
    // Grouped once by owner, in reply order, rather than rescanned for every activity.
    std::unordered_map<int, std::vector<const Json::Value*>> infosByOwner;
    for (const Json::Value& row : reply::array(data, "ActiveInfoList")) {
        // The map stores pointers into `data` rather than copies, so it must not outlive this
        // call.
        infosByOwner[reply::toInt(row, "actTyp")].push_back(&row);
    }
    for (const Json::Value& entry : reply::array(data, "ActiveTimeList")) {
        // leftTime and panelBuilt are not read from the reply, so a new table puts them back to 0
        // and false.
        OPERATE_ACT_SORT_ITEM act;
        act.id = reply::toInt(entry, "id");
        act.tips = reply::toString(entry, "tips");
        act.actTyp = reply::toInt(entry, "actTyp");
        act.tag = reply::toInt(entry, "tag");
        act.timeTyp = reply::toInt(entry, "timeTyp");
        act.serverTime = reply::toInt(entry, "serverTime");
        act.serverTimeA = reply::toInt(entry, "serverTimeA");
        act.roleTime = reply::toInt(entry, "roleTime");
        act.openTime = reply::toInt(entry, "openTime");
        act.endTime = reply::toInt(entry, "endTime");
        act.sign = reply::toInt(entry, "sign");
        act.res = reply::toInt(entry, "res");
        act.disappear = reply::toInt(entry, "disappear");
        act.tips2 = reply::toString(entry, "tips2");
        // Rows belong to the activity whose id equals their "actTyp"; the activity's own actTyp
        // plays no part. An activity with id 7 and actTyp 15 gets the rows that say 7. One without
        // rows keeps an empty list.
        const auto owned = infosByOwner.find(act.id);
        if (owned != infosByOwner.end()) {
            for (const Json::Value* row : owned->second) act.infos.push_back(infoOf(*row));
        }
        mOperatActivty.push_back(std::move(act));
    }
    notify(OPRATEACT_EVENT_SUPPLEMENT_TABLE, nullptr);
}

void OperateActModel::parseOprateActInfo(const Json::Value& data) {
    // Fields are assigned whether or not the reply has them, so a partial reply resets the rest to
    // defaults instead of keeping the older progress.
    mLoginTimes = reply::toInt(data, "loginTimes");
    mActTyp1 = intsOf(data, "actTyp1");
    mRemaday = reply::toInt(data, "remaday");
    mCard2Status = reply::toBool(data, "card2Status");
    mMyRankId = reply::toInt(data, "myTopId");
    mMyTotalAtk = reply::toInt(data, "myTotalAtk");
    // Filled by push_back, so without this the old ranking would stay in front of the new one.
    mPlayerRank.clear();
    for (const Json::Value& line : reply::array(data, "topInfo")) {
        mPlayerRank.push_back({reply::toInt(line, "totalAtk"), reply::toString(line, "nickname"),
                               reply::toInt(line, "vipLevel"), reply::toInt(line, "petResId")});
    }
    mBuyTyp5 = reply::toBool(data, "buyTyp5");
    mMyLevel = reply::toInt(data, "level");
    mActTyp5 = intsOf(data, "actTyp5");
    mAllBuyCount = reply::toInt(data, "allBuyCount");
    mActTyp6 = intsOf(data, "actTyp6");
    mCreateTime = reply::toInt(data, "createTime");
    mOpenTime = reply::toInt(data, "openTime");
    mComon7 = commonAOf(data, "commontyp7", "actTyp7");
    mComon8 = commonAOf(data, "commontyp8", "actTyp8");
    mComon9 = commonBOf(data, "commontyp9", "actTyp9");
    mComon10 = commonBOf(data, "commontyp10", "actTyp10");
    // Claimed tasks first, counted recharges second. Both are int lists, so the compiler would not
    // notice a swap.
    mActInfo11 = {intsOf(data, "actTyp11"), intsOf(data, "condition11")};
    mActTyp14 = intsOf(data, "actTyp14");
    mActTyp15 = countsOf(data, "commontyp15");
    mActTyp16 = countsOf(data, "commontyp16");
    notify(OPRATEACT_EVENT_ACT_INFO, nullptr);
}

void OperateActModel::takeNewItems(const Json::Value& change) {
    std::vector<tagTOOL_New_INFO> gained;
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, &gained);
    // Drops the gains of the previous claim. Callers therefore run this before anything else that
    // adds to mRewardShow.
    mRewardShow.clear();
    for (const tagTOOL_New_INFO& item : gained) mRewardShow.push_back({item.templateId, item.count});
}

void OperateActModel::parseOprateActPrize(const Json::Value& data) {
    mCurTaskId = reply::toInt(data, "taskId");
    mPetIdList = intsOf(data, "petIdList");
    const Json::Value& change = reply::object(data, "changeInfo");
    takeNewItems(change);
    HeroModel::getInstance()->updateData(reply::array(change, "petList"));
    // Receives the list takeNewItems has just started, so it has to come after that call, which
    // would wipe whatever was added earlier.
    MainModel::getInstance()->updateDataTwo(change, &mRewardShow);
    notify(OPRATEACT_EVENT_ACT_PRIZE, nullptr);
}

void OperateActModel::parseOprateActFinancial(const Json::Value& data) {
    mBuyTyp5 = reply::toBool(data, "buyTyp5");
    mAllBuyCount = reply::toInt(data, "allBuyCount");
    MainModel* player = MainModel::getInstance();
    // A reply without the balance leaves the gold as it is, rather than at 0.
    if (reply::has(data, "getGold")) player->setGold(reply::toInt(data, "getGold"), false);
    // Sent even when the reply had no balance, and before this model's own event, so the player's
    // observers hear of the purchase first.
    player->notifyObservers(nullptr);
    notify(OPRATEACT_EVENT_FINANCIAL, nullptr);
}

void OperateActModel::parseVipGift(const Json::Value& data) {
    mPetIdList = intsOf(data, "petIdList");
    const Json::Value& change = reply::object(data, "changeInfo");
    takeNewItems(change);
    const int gold = reply::toInt(data, "getGoldTyp14");
    // Adds a gold line to the gains only when there is some; a missing "getGoldTyp14" reads as 0
    // and adds none. It must follow takeNewItems, which clears the list.
    if (gold > 0) mRewardShow.push_back({kGoldKind, gold});
    HeroModel::getInstance()->updateData(reply::array(change, "petList"));
    MainModel::getInstance()->updateData(change, &mRewardShow);
    // Replaced before the notification, so observers see the pack just bought in the list.
    mActTyp14 = intsOf(data, "actTyp14");
    notify(OPRATEACT_EVENT_VIP_GIFT, nullptr);
}

// The first entry for the task decides: with a limit of 3, a count of 2 gives false and 3 gives
// true. A task without an entry has not been exchanged yet.
bool OperateActModel::isSingleExchanged(int taskId, int limit) const {
    for (const OPERATEA_PRIZE_ITEM& count : mActTyp15) {
        if (count.first == taskId) return count.second >= limit;
    }
    return false;
}

bool OperateActModel::isSingleCanExchange(int taskId, int limit, const std::vector<OPERATEA_PRIZE_ITEM>& costs) const {
    // An empty cost list is refused, since the loop below would find nothing missing and allow the
    // exchange.
    if (costs.empty() || isSingleExchanged(taskId, limit)) return false;
    for (const OPERATEA_PRIZE_ITEM& cost : costs) {
        // Holding exactly the cost is enough: 500 held against a cost of 500 passes, 499 does not.
        if (heldOf(cost.first) < cost.second) return false;
    }
    return true;
}

bool OperateActModel::isExchangeHave() const {
    for (const OPERATE_ACT_SORT_ITEM& act : mOperatActivty) {
        if (act.actTyp != kExchangeKind) continue;
        for (const OPERATE_ACT_INFO_ITEM& info : act.infos) {
            // In an exchange row amount1 is the number of times allowed and amount3 the cost text.
            // The text is checked before it is parsed, because parsing hides a missing amount.
            if (hasWholeCosts(info.amount3) && isSingleCanExchange(info.id, info.amount1, parseRewards(info.amount3)))
                return true;
        }
        // Ends the search at the first exchange activity, even when a later one would have
        // something to offer.
        return false;
    }
    return false;
}

void OperateActModel::notify(OPRATEACT_EVENT_TYPE event, void* data) { notifyChange(event, data); }

void OperateActModel::setBuyMonthCard() {
    mIsBuyMonthCard = true;
    const RowData* row = rowOrLog(DataManager::getInstance()->searchToolSystemById(kMonthCardDaysRow),
                                  "OperateActModel", DATA_TOOL_SYSTEM, kMonthCardDaysRow);
    // Adds to the days left, so 5 left and a row value of 30 would give 35. With the row missing
    // the purchase is still marked and the days stay as they are. The next progress reply
    // overwrites the sum with the server's number.
    if (row != nullptr) mRemaday += row->getIntData("value");
}

void OperateActModel::setBuyExtremeCard() {
    mIsBuyExtremeCard = true;
    // Set at once, without waiting for a progress reply; the next one replaces it with its own
    // "card2Status".
    mCard2Status = true;
}
