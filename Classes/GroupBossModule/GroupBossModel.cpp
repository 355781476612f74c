/*
 * Keeps the guild boss state that the interface reads. Milestones and inspire costs are loaded
 * from the data tables at construction; rankings, boss state, boxes and exchange offers come from
 * server replies that GroupBossController hands to one update method per command. These methods
 * write the state first and notify observers last, using the command number as the event. A main
 * info reply runs through several of them in a fixed order, because later steps read the boss
 * number and total damage set by updateBossInfo. Claim and exchange replies also pass their
 * changes on to the item, hero and player models.
 */
#include "GroupBossModule/GroupBossModel.h"

#include "GroupBossModule/GroupBossController.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/Log.h"

#include <algorithm>

namespace {

// This row of the tool system table holds the list of inspire costs, and kInspireBonusRow holds
// the bonus per inspire that getDamAdded multiplies.
constexpr int kInspireCostsRow = 10133;
constexpr int kInspireBonusRow = 10136;
constexpr int kMilestoneType = 2;
constexpr int kBossLives = 4;
constexpr int kInspireText = 10165;
// Gold and coin gains are worked out from the player record, not from the item list; these two ids
// let them be shown as items beside the rest.
constexpr int kGoldItem = 11001;
constexpr int kCoinItem = 11002;
constexpr const char* kSource = "Classes/GroupBossModule/GroupBossModel";

void reportInvalidBoss(const char* function, int line) {
    engine::recordAssertion(function, kSource, line, "bossId no valid!");
}

groupDamRank groupRow(const Json::Value& row) {
    groupDamRank rank;
    rank.name = reply::toString(row, "name");
    rank.deadCount = reply::toInt(row, "deadcount");
    rank.totalDam = reply::toString(row, "totalDamcount");
    return rank;
}

playerDamRank playerRow(const Json::Value& row) {
    playerDamRank rank;
    rank.name = reply::toString(row, "name");
    rank.totalDam = reply::toString(row, "totalDamcount");
    // These three keys are optional: when one is missing, the field keeps the value playerDamRank
    // starts with.
    if (reply::has(row, "viplevel")) rank.vipLevel = reply::toInt(row, "viplevel");
    if (reply::has(row, "level")) rank.level = reply::toInt(row, "level");
    if (reply::has(row, "sexTyp")) rank.headId = reply::toInt(row, "sexTyp") == 0 ? 41099 : 41098;
    return rank;
}

// The place comes from the order of the rows, not from a field in them: the third row gets rank 3.
// Each row is read once and copied into each target, so lists filled together hold equal entries.
// Targets are not cleared here; the callers do that first.
template <class Rank>
void appendRanks(const Json::Value& list, Rank (*read)(const Json::Value&), std::vector<std::vector<Rank>*> targets) {
    int place = 0;
    for (const Json::Value& row : list) {
        Rank rank = read(row);
        rank.rank = ++place;
        for (std::vector<Rank>* target : targets) target->push_back(rank);
    }
}

// Returns a pointer into the vector itself, or null when nothing matches. Clearing, growing or
// sorting the vector makes the pointer unusable or lets it point at another entry, so it should
// not be kept.
template <class Entry, class Key>
Entry* firstWith(std::vector<Entry>& list, Key key) {
    const auto found = std::find_if(list.begin(), list.end(), key);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

GroupBossModel::GroupBossModel() { initFromLocal(); }

// The logout drops the clock first; a model that outlives it has nothing to leave.
GroupBossModel::~GroupBossModel() {
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeTimeStampListener(this);
}

// Both lists are cleared first, so a second run does not double the entries. The milestones get
// only their id, threshold and rewards here; updateBossCanGetInfo sets the flags from server data.
void GroupBossModel::initFromLocal() {
    DataManager* data = DataManager::getInstance();
    mInspireCosts.clear();
    if (const RowData* costs = rowOrLog(data->searchToolSystemById(kInspireCostsRow), "GroupBossModel",
                                        DATA_TOOL_SYSTEM, kInspireCostsRow)) {
        StringFormat::parseCsvStringVec(costs->getStringData("value"), mInspireCosts);
    }
    mDamRewards.clear();
    for (const auto& [id, row] : data->getDTGroupBoss()->getTableData()) {
        // The table also holds the box rewards that parseBossRewardData looks up by id, so rows of
        // another type are passed over.
        if (row.getIntData("type") != kMilestoneType) continue;
        DamReward milestone;
        milestone.id = id;
        milestone.value = row.getLongData("value");
        parseBossRewardData(id, milestone.rewards);
        mDamRewards.push_back(milestone);
    }
}

void GroupBossModel::initFromSvr(const Json::Value& data) {
    // The milestones read the total damage the boss state has just set.
    updateMainGroupRankData(reply::object(data, "bangpaiPM"));
    updateMainPlayerRankData(reply::object(data, "gerenPM"), RANK_PLAYER_ALL);
    // The box list built in the next step derives its ids from the bossNum set here, so this call
    // cannot move below it.
    updateBossInfo(reply::object(data, "bossdata"));
    updateKilledBossRewardData(reply::object(data, "bossreward"));
    updateBossCanGetInfo(reply::array(data, "myrewardedList"));
    updateExchangeCanInfo(reply::array(data, "exchangeList"));
    notifyUiLayer(GroupBossController::kMainInfo, nullptr);
}

void GroupBossModel::updateMainGroupRankData(const Json::Value& data) {
    mMainGroupRank.clear();
    appendRanks(reply::array(data, "PMlist"), groupRow, {&mMainGroupRank});
    updateMyGroupRankData(reply::object(data, "mylist"));
}

// The type only selects which of the player's own entries is written; the rows go to the main list
// whatever it is.
void GroupBossModel::updateMainPlayerRankData(const Json::Value& data, rankType type) {
    mMainPlayerRank.clear();
    appendRanks(reply::array(data, "PMlist"), playerRow, {&mMainPlayerRank});
    updateMyRankData(reply::object(data, "mylist"), type);
}

void GroupBossModel::updateMyGroupRankData(const Json::Value& mine) {
    mMyGroupRank.rank = reply::toInt(mine, "rank");
    mMyGroupRank.name = reply::toString(mine, "name");
    mMyGroupRank.deadCount = reply::toInt(mine, "deadcount");
    mMyGroupRank.totalDam = reply::toString(mine, "totalDamcount");
}

// Only the two player rankings have an entry of the player's own; with another type nothing
// changes.
void GroupBossModel::updateMyRankData(const Json::Value& mine, rankType type) {
    playerDamRank* entry = type == RANK_PLAYER_ALL ? &mMyRankAll : type == RANK_PLAYER_GUILD ? &mMyRankGuild : nullptr;
    if (entry == nullptr) return;
    entry->rank = reply::toInt(mine, "rank");
    entry->name = reply::toString(mine, "name");
    entry->totalDam = reply::toString(mine, "totalDamcount");
}

void GroupBossModel::updateRankData(const Json::Value& data) {
    // The reply names no type: it is the type asked last.
    if (mRankTemp == RANK_GROUP) {
        updateGroupRankData(data);
    } else if (mRankTemp == RANK_PLAYER_ALL || mRankTemp == RANK_PLAYER_GUILD) {
        updatePlayerRankData(data, mRankTemp);
    }
    // Sent even when the stored type matched neither branch and no ranking changed.
    notifyUiLayer(GroupBossController::kRank, nullptr);
}

void GroupBossModel::updateGroupRankData(const Json::Value& data) {
    mGroupRank.clear();
    appendRanks(reply::array(data, "PMlist"), groupRow, {&mGroupRank});
    updateMyGroupRankData(reply::object(data, "mylist"));
}

// Fills the list of the asked type and the main list with the same rows, so the main list follows
// the player ranking asked last. The list pointer is used without a null check, so the type must
// be one that getPlayerRankData has a list for; updateRankData passes only the two player types.
void GroupBossModel::updatePlayerRankData(const Json::Value& data, rankType type) {
    std::vector<playerDamRank>* list = getPlayerRankData(type);
    mMainPlayerRank.clear();
    list->clear();
    appendRanks(reply::array(data, "PMlist"), playerRow, {&mMainPlayerRank, list});
    updateMyRankData(reply::object(data, "mylist"), type);
}

void GroupBossModel::updateBossInfo(const Json::Value& bossdata) {
    mRestTime = reply::toInt(bossdata, "remaining_time");
    // The activity counts as open only while time is left; zero or less closes it.
    mActOpen = mRestTime > 0;
    mRestAtkCount = reply::toInt(bossdata, "remaining_challenge");
    mInspireCount = reply::toInt(bossdata, "guwuTimes");
    mMyTotalDam = reply::toInt64(bossdata, "totalDamcount");
    mBossInfo.bossNum = reply::toInt(bossdata, "bossNum");
    mBossInfo.totalBossNum = reply::toInt(bossdata, "totalBossNum");
    mBossInfo.bossId = reply::toInt(bossdata, "bossId");
    mBossInfo.bossIdx = reply::toInt(bossdata, "bossIdx");
    if (const RowData* monster = rowOrLog(DataManager::getInstance()->searchMonsterById(mBossInfo.bossId),
                                          "GroupBossModel", DATA_MONSTER, mBossInfo.bossId)) {
        mBossInfo.name = monster->getStringData("name");
        mBossInfo.level = monster->getIntData("lvl");
        mBossInfo.maxHp = monster->getLongData("hp");
        mBossInfo.tableResId = monster->getIntData("resID");
        mBossInfo.resId = mBossInfo.tableResId;
        mBossInfo.curHp = mBossInfo.maxHp - static_cast<unsigned int>(reply::toInt64(bossdata, "bossTotalDam"));
        mBossInfo.maxLife = kBossLives;
        // With 4 lives, a bossDeadNum of 1 leaves 3.
        mBossInfo.restLife = saturatedInt(static_cast<long long>(kBossLives) - reply::toInt(bossdata, "bossDeadNum"));
    } else {
        reportInvalidBoss("updateBossInfo", 522);
    }
    // The cooldown is lengthened by one, so a reply of 30 is stored as 31. The sum is made in long
    // long and then limited, so that the largest int cannot overflow. With mNeedUpdateCoolTime
    // off, the earlier coolTime stays and decides the branch below.
    if (mNeedUpdateCoolTime)
        mBossInfo.coolTime =
            saturatedInt(static_cast<long long>(saturatedInt(reply::toInt64(bossdata, "cooltime"))) + 1);
    if (mBossInfo.coolTime > 0) {
        mBossCanAtk = false;
        LocalTimer* clock = LocalTimer::getInstance();
        // The cooldown is a duration but the stamp is a moment: server time 1000 and a coolTime of
        // 31 give 1031. It is set before the model registers with the clock, so the listener is
        // never added with an outdated stamp.
        setTimeStamp(saturatedInt(static_cast<long long>(clock->getCurServerTime()) + mBossInfo.coolTime));
        clock->addTimeStampListener(this);
    } else {
        mBossCanAtk = true;
    }
}

// Rebuilds the box list in three passes: boxes already received, boxes ready to claim, then boxes
// of the current boss that neither list named. It serves both the reward reply and the bossreward
// part of the main info reply.
void GroupBossModel::updateKilledBossRewardData(const Json::Value& data) {
    mBoxRewards.clear();
    mCurRewardBossId = reply::toInt(data, "bossId");
    std::string bossName;
    if (const RowData* monster = DataManager::getInstance()->searchMonsterById(mCurRewardBossId)) {
        bossName = monster->getStringData("name");
    } else {
        reportInvalidBoss("updateKilledBossRewardData", 379);
    }
    const auto append = [&](int id, bool got, bool canGet) {
        boxReward box;
        box.id = id;
        box.bossName = bossName;
        box.got = got;
        box.canGet = canGet;
        parseBossRewardData(id, box.rewards);
        mBoxRewards.push_back(box);
    };
    for (const Json::Value& id : reply::array(data, "rewardedList")) append(reply::asInt(id), true, false);
    for (const Json::Value& id : reply::array(data, "rewardList")) append(reply::asInt(id), false, true);
    // The current boss's five boxes; an ordinal past the ids an int holds has none.
    const long long first = static_cast<long long>(mBossInfo.bossNum) * 5 + 2996;
    for (long long id = first; id <= first + 4; ++id) {
        if (id != saturatedInt(id)) continue;
        // This check searches mBoxRewards, so the loop has to follow the two passes above; run
        // earlier, it would add received and claimable boxes a second time.
        if (isRewardCanNotGetState(static_cast<int>(id))) append(static_cast<int>(id), false, false);
    }
    // A stable sort keeps equal ids in the order they were appended. A box named in both server
    // lists thus has its received entry first, which is the one getBoxRewardByID finds.
    std::stable_sort(mBoxRewards.begin(), mBoxRewards.end(),
                     [](const boxReward& a, const boxReward& b) { return a.id < b.id; });

    // Without changeInfo there is nothing to credit, and no kBossReward event is sent. When the
    // call comes from initFromSvr, the kMainInfo event at its end announces the new list.
    if (!reply::has(data, "changeInfo")) return;
    const Json::Value& change = reply::object(data, "changeInfo");
    HeroModel::getInstance()->updateData(reply::array(change, "petList"));
    std::vector<tagTOOL_New_INFO> gained;
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, &gained);
    const MainParam* record = MainModel::getInstance()->getMainParam();
    // Both amounts must be copied before updateData runs, because the gain is the difference
    // between the record after and before it. Gold going from 1000 to 1500 adds an entry for item
    // 11001 with 500; an unchanged or lower amount adds none.
    const long long goldBefore = record->gold;
    const long long coinBefore = record->coin;
    MainModel::getInstance()->updateData(change, nullptr);
    if (record->gold > goldBefore) gained.push_back({0, kGoldItem, static_cast<int>(record->gold - goldBefore)});
    if (record->coin > coinBefore) gained.push_back({0, kCoinItem, static_cast<int>(record->coin - coinBefore)});
    // The list is a local variable, so observers may use the pointer only during this call.
    notifyUiLayer(GroupBossController::kBossReward, &gained);
}

// Ids without a milestone are skipped. The received flags are set first, because the second loop
// leaves out milestones marked so. With a total damage of 500 and thresholds of 300, 400 and 900,
// where the first is reported received, only the 400 one gains canGet.
void GroupBossModel::updateBossCanGetInfo(const Json::Value& ids) {
    for (const Json::Value& id : ids) {
        if (DamReward* milestone = getDamRewardByID(reply::asInt(id))) milestone->got = true;
    }
    // A reached milestone keeps canGet even once reported received.
    for (DamReward& milestone : mDamRewards) {
        if (mMyTotalDam >= milestone.value && !milestone.got) milestone.canGet = true;
    }
    sortDamRewardData();
}

void GroupBossModel::sortDamRewardData() {
    // Claimable first, then those with neither flag, then those received; by id within each.
    const auto group = [](const DamReward& r) { return r.canGet ? 0 : r.got ? 2 : 1; };
    std::sort(mDamRewards.begin(), mDamRewards.end(), [&](const DamReward& a, const DamReward& b) {
        if (group(a) != group(b)) return group(a) < group(b);
        return a.id < b.id;
    });
}

void GroupBossModel::updateExchangeCanInfo(const Json::Value& list) {
    mExchanges.clear();
    for (const Json::Value& offer : list) {
        ExchangeJn exchange;
        exchange.firstId = reply::toInt(offer, "firstId");
        exchange.costItemId = kTokenItem;
        exchange.price = reply::toInt(offer, "price");
        exchange.itemId = reply::toInt(offer, "id");
        exchange.amount = reply::toInt(offer, "amount");
        // An item missing from the table still becomes an offer; only its name is not filled in.
        if (const RowData* item = rowOrLog(DataManager::getInstance()->searchToolById(exchange.itemId),
                                           "GroupBossModel", DATA_TOOL, exchange.itemId)) {
            exchange.itemName = item->getStringData("itemName");
        }
        mExchanges.push_back(exchange);
    }
    // isCanExchange depends on this order, as it compares the tokens with the first offer alone.
    std::sort(mExchanges.begin(), mExchanges.end(),
              [](const ExchangeJn& a, const ExchangeJn& b) { return a.price < b.price; });
}

void GroupBossModel::updateInspireInfo(const Json::Value& data) {
    // At this point mInspireCount still holds the count before this inspire, which is the index of
    // the cost just paid: with 2 inspires done, the third cost is reported. The block therefore
    // has to stay above the line that stores the new count, and the range check guards the index.
    if (mInspireCount >= 0 && mInspireCount < getMaxInspireCount()) {
        TalkingData::onPurchase(DataManager::getInstance()->searchCommonTexdtById(kInspireText), 1,
                                mInspireCosts[static_cast<size_t>(mInspireCount)]);
    }
    mAtkInc = static_cast<float>(reply::toDouble(data, "atkInc"));
    mInspireCount = reply::toInt(data, "guwuTimes");
    MainModel::getInstance()->updateData(data, nullptr);
    notifyUiLayer(GroupBossController::kInspire, nullptr);
}

void GroupBossModel::updateGetRewardInfo(const Json::Value& data) {
    for (const Json::Value& id : reply::array(data, "reward")) {
        if (DamReward* milestone = getDamRewardByID(reply::asInt(id))) {
            // Both flags change together: isCanGetDamReward looks at canGet alone, and
            // sortDamRewardData would keep a milestone with canGet among the claimable ones.
            milestone->got = true;
            milestone->canGet = false;
        }
    }
    const Json::Value& change = reply::object(data, "changeInfo");
    std::vector<tagTOOL_New_INFO> gained;
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, &gained);
    MainModel::getInstance()->updateData(change, nullptr);
    HeroModel::getInstance()->updateData(reply::array(change, "petList"));
    notifyUiLayer(GroupBossController::kDamReward, &gained);
}

void GroupBossModel::updateExchangeJnang(const Json::Value& data) {
    const Json::Value& change = reply::object(data, "changeInfo");
    HeroModel::getInstance()->updateData(reply::array(change, "petList"));
    std::vector<tagTOOL_New_INFO> gained;
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, &gained);
    // As in updateGetRewardInfo, gold and coins are not compared before and after, so the list
    // passed to observers holds only what ToolModel put in it.
    MainModel::getInstance()->updateData(change, nullptr);
    notifyUiLayer(GroupBossController::kExchange, &gained);
}

// Appends to the given list without clearing it, and leaves it untouched when the row is missing.
// Entries with fewer than two numbers are dropped, and numbers after the second are ignored.
void GroupBossModel::parseBossRewardData(int id, std::vector<rewardItemData>& out) const {
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchGroupBossById(id), "GroupBossModel", DATA_GROUP_BOSS, id);
    if (row == nullptr) return;
    std::vector<std::vector<int>> entries;
    StringFormat::parseCsvStringVec(row->getStringData("item"), entries);
    for (const std::vector<int>& entry : entries) {
        if (entry.size() >= 2) out.push_back({entry[0], entry[1]});
    }
}

bool GroupBossModel::isRewardCanNotGetState(int id) const {
    return std::none_of(mBoxRewards.begin(), mBoxRewards.end(), [id](const boxReward& box) { return box.id == id; });
}

boxReward* GroupBossModel::getBoxRewardByID(int id) {
    return firstWith(mBoxRewards, [id](const boxReward& box) { return box.id == id; });
}

DamReward* GroupBossModel::getDamRewardByID(int id) {
    return firstWith(mDamRewards, [id](const DamReward& milestone) { return milestone.id == id; });
}

ExchangeJn* GroupBossModel::getExchangeJnByID(int firstId) {
    return firstWith(mExchanges, [firstId](const ExchangeJn& offer) { return offer.firstId == firstId; });
}

// Looks at the whole box list, which can hold boxes of more bosses than the current one, since the
// server names the claimable ids.
bool GroupBossModel::isCanGetBossReward() const {
    return std::any_of(mBoxRewards.begin(), mBoxRewards.end(), [](const boxReward& box) { return box.canGet; });
}

bool GroupBossModel::isCanGetDamReward() const {
    return std::any_of(mDamRewards.begin(), mDamRewards.end(), [](const DamReward& r) { return r.canGet; });
}

// The first offer is the cheapest, so if the tokens do not cover it they cover none. Holding no
// tokens or having no offers gives false.
bool GroupBossModel::isCanExchange() {
    const tagTOOL_INFO* tokens = ToolModel::getInstance()->GetToolInfoBytemplateId(kTokenItem);
    return tokens != nullptr && !mExchanges.empty() && tokens->stack >= mExchanges.front().price;
}

bool GroupBossModel::isCanExchangeByID(int firstId) {
    const ExchangeJn* offer = getExchangeJnByID(firstId);
    const tagTOOL_INFO* tokens = ToolModel::getInstance()->GetToolInfoBytemplateId(kTokenItem);
    return offer != nullptr && tokens != nullptr && tokens->stack >= offer->price;
}

// The number of inspires done is the index of the next cost: with costs of 10, 20 and 30 and one
// inspire done, the result is 20. A count outside the valid range, such as after the last inspire,
// gives -1, so callers must not treat the result as a price unchecked.
int GroupBossModel::getNextCost() const {
    if (mInspireCount < 0 || mInspireCount >= getMaxInspireCount()) return -1;
    return mInspireCosts[static_cast<size_t>(mInspireCount)];
}

// The result is in percent: a row value of 0.05 and 3 inspires give 15. It is computed from the
// count and the table, not from the mAtkInc the server sends, and is 0 when the row is missing.
float GroupBossModel::getDamAdded() const {
    const RowData* row = rowOrLog(DataManager::getInstance()->searchToolSystemById(kInspireBonusRow), "GroupBossModel",
                                  DATA_TOOL_SYSTEM, kInspireBonusRow);
    if (row == nullptr) return 0.0f;
    return static_cast<float>(mInspireCount) * row->getFloatData("value") * 100.0f;
}
