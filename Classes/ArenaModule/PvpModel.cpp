/*
 * Holds the arena's state: the player's standing, opponents, ranking, reward flags and the reward
 * tables. The tables are read once at construction; the rest is replaced as replies come in. A
 * parser stores its data first and notifies last, so observers read a finished state. Gains and
 * new totals also go to the main, tool and hero stores, which keep their own copies.
 */
#include "ArenaModule/PvpModel.h"

#include <algorithm>

#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/StringFormat.h"

namespace {

constexpr int kRankRewardKind = 1;
constexpr int kVictoryRewardKind = 2;
constexpr int kFlagReady = 1;
constexpr int kFlagClaimed = 2;

// "id,count|id,count", in cell order; an entry without both numbers is skipped.
std::vector<PVP_REWARD_NODE> rewardNodes(const std::string& cell) {
    std::vector<std::string> entries;
    StringFormat::parseCsvStringVec(cell, entries, '|');
    std::vector<PVP_REWARD_NODE> nodes;
    for (const std::string& entry : entries) {
        std::vector<int> numbers;
        StringFormat::parseCsvStringVecByDu(entry, numbers);
        // Numbers after the second are ignored: "1,5|7|2,3" gives {1,5} and {2,3}.
        if (numbers.size() >= 2) nodes.push_back({numbers[0], numbers[1]});
    }
    return nodes;
}

// The place in the ranking has a different key in each reply, "pvporder" for opponents and
// "orderNum" for the rank list, so the caller names it. vipLevel and group are not filled here.
PVP_PLAYER_DATA playerFrom(const Json::Value& entry, const char* orderKey) {
    PVP_PLAYER_DATA player;
    player.resID = reply::toInt(entry, "resID");
    player.name = reply::toString(entry, "name");
    player.level = reply::toInt(entry, "level");
    player.atk = reply::toInt(entry, "atk");
    player.pvporder = reply::toInt(entry, orderKey);
    player.matrixIds = readMatrixIds(entry);
    player.id = reply::toInt(entry, "id");
    return player;
}

}  // namespace

PvpModel::PvpModel() { parsePvpTable(); }

void PvpModel::parsePvpTable() {
    DataManager* tables = DataManager::getInstance();
    for (int id = 1;; ++id) {
        const RowData* row = tables->searchArenaRewordById(id);
        // Ids must run from 1 without a gap, as the first missing one ends the reading. A row of
        // another kind is merely skipped.
        if (row == nullptr) break;
        const int kind = row->getIntData("rewardType");
        if (kind != kRankRewardKind && kind != kVictoryRewardKind) continue;
        PVP_REWARD_ITEM item;
        item.top = row->getIntData("top");
        item.bot = row->getIntData("bot");
        item.itemList = rewardNodes(row->getStringData("itemList"));
        (kind == kRankRewardKind ? mRewardPvp : mRewardWin).push_back(std::move(item));
    }
}

void PvpModel::notify(PVP_EVENT_TYPE type, void* data) { notifyChange(type, data); }

void PvpModel::readRewardFlags(const Json::Value& data) {
    // Clearing first keeps flags of an earlier reply from surviving when the new list is shorter.
    mRewardFlag.clear();
    for (const Json::Value& flag : reply::array(data, "rewardflag")) mRewardFlag.push_back(reply::asInt(flag));
}

void PvpModel::parsePvpInfoData(const Json::Value& data) {
    mPvpScore = reply::toInt(data, "pvpscore");
    mPvpOrder = reply::toInt(data, "pvporder");
    mPvpBestOrder = reply::toInt(data, "bestorder");
    mChangeFlag = reply::toInt(data, "changeFlag");
    mPvpCount = reply::toInt(data, "lessCount");
    mBuyCount = reply::toInt(data, "buyCount");
    MainModel* player = MainModel::getInstance();
    player->setEnergy(reply::toInt(data, "energy"));
    player->setPvpScore(mPvpScore);
    // Observers of the main store are told here, before the opponents below are replaced; the
    // arena's own notice waits until the end.
    player->notifyObservers(nullptr);
    mPlayerVec.clear();
    for (const Json::Value& entry : reply::array(data, "pvpList")) {
        PVP_PLAYER_DATA opponent = playerFrom(entry, "pvporder");
        opponent.vipLevel = reply::toInt(entry, "vipLevel");
        opponent.group = reply::toString(entry, "group");
        mPlayerVec.push_back(std::move(opponent));
    }
    mPvpDayCount = reply::toInt(data, "pvpdaycount");
    readRewardFlags(data);
    notify(PVP_EVENT_INFO, nullptr);
}

void PvpModel::parsepvpRankData(const Json::Value& data) {
    mRank.clear();
    // Data that is not a list leaves the ranking empty, and the screens are still told.
    if (data.isArray()) {
        for (const Json::Value& entry : data) mRank.push_back(playerFrom(entry, "orderNum"));
    }
    notify(PVP_EVENT_RANK, nullptr);
}

void PvpModel::parsePvpPrizeData(const Json::Value& data) {
    const Json::Value& change = reply::object(data, "changeInfo");
    MainModel* player = MainModel::getInstance();
    // A copy, because updateData below overwrites the totals. The reply carries new totals, so a
    // gain is the difference: 500 coins before and 650 in the reply show as 150.
    const MainParam before = *player->getMainParam();
    mRewardShow.coinGain = reply::toInt(change, "coin") - before.coin;
    mRewardShow.goldGain = reply::toInt(change, "gold") - before.gold;
    std::vector<tagTOOL_New_INFO> added;
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, &added);
    mRewardShow.rewardList.clear();
    for (const tagTOOL_New_INFO& item : added) mRewardShow.rewardList.push_back({item.templateId, item.count});
    // Score is no bag item, so its gain is added as an entry of its own, after the real items.
    mRewardShow.rewardList.push_back({kScoreItemId, reply::toInt(change, "score") - before.score});
    player->updateData(change, nullptr);
    HeroModel::getInstance()->updateData(reply::array(change, "petList"));
    notify(PVP_EVENT_PRIZE, nullptr);
}

void PvpModel::parsePvpCount(const Json::Value& data) {
    mPvpCount = reply::toInt(data, "lessCount");
    mBuyCount = reply::toInt(data, "buyCount");
    MainModel::getInstance()->updateData(data, nullptr);
    notify(PVP_EVENT_COUNT, nullptr);
}

// Sends no notice, unlike the other reply parsers, so the caller has to refresh whatever shows
// these values.
void PvpModel::parsepvpSetMentAccountsData(const Json::Value& data) {
    mPvpOrder = reply::toInt(data, "curOrderNum");
    mPvpBestOrder = reply::toInt(data, "histOrderNum");
    mPvpOrderInc = reply::toInt(data, "curOrderInc");
    mPvpBestOrderInc = reply::toInt(data, "bestOrderInc");
    mGoldCount = reply::toInt(data, "rewardGold");
    mPvpDayCount = reply::toInt(data, "pvpdaycount");
    readRewardFlags(data);
}

int PvpModel::rewardFlagOf(const PVP_REWARD_ITEM& row) const {
    // The flag array is the server's: a row past its end is not earned yet.
    const long index = static_cast<long>(row.bot) - 1;
    if (index < 0 || index >= static_cast<long>(mRewardFlag.size())) return 0;
    return mRewardFlag[static_cast<size_t>(index)];
}

std::vector<PVP_REWARD_ITEM> PvpModel::getSortedRewardWIN() const {
    // Ready first, claimed last, ascending bot within each group.
    const auto group = [this](const PVP_REWARD_ITEM& row) {
        const int flag = rewardFlagOf(row);
        return flag == kFlagReady ? 0 : flag == kFlagClaimed ? 2 : 1;
    };
    // Sorts a copy, so the table keeps its own order. With flags 2, 1, 0 for bots 1, 2, 3 the
    // result is 2, 3, 1.
    std::vector<PVP_REWARD_ITEM> rows = mRewardWin;
    std::stable_sort(rows.begin(), rows.end(), [&](const PVP_REWARD_ITEM& a, const PVP_REWARD_ITEM& b) {
        const int ga = group(a);
        const int gb = group(b);
        return ga != gb ? ga < gb : a.bot < b.bot;
    });
    return rows;
}
