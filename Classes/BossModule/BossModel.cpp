/*
 * Turns the world boss replies into plain fields and announces each change under the number of its
 * command. The main information replaces most of the state, while the other replies touch only
 * their own part. Reward tiers are worked out in two steps: the total damage opens them, then the
 * list of claimed ids closes those already taken. Gold, heroes and items gained on the way are
 * passed on to their own models.
 */
#include "BossModule/BossModel.h"

#include <algorithm>

#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Text/JsonReader.h"

namespace {

constexpr int kMainNotice = 17001;
constexpr int kInspireNotice = 17004;
constexpr int kClearCoolTimeNotice = 17005;
constexpr int kRewardNotice = 17006;
constexpr int kRankNotice = 17007;
constexpr int kInspireText = 10019;
constexpr int kClearCoolTimeText = 10020;

}  // namespace

void BossModel::parseBossMain(const Json::Value& data) {
    m_openFlag = reply::toInt(data, "openflag");
    // Added as long long and then clamped, since one more than the largest int would overflow. A
    // reply of 59 gives 60.
    m_leftSeconds = saturatedInt(static_cast<long long>(reply::toInt(data, "seconds")) + 1);
    // Emptied first because the reply may name fewer than three players, and an old name must not
    // stay in a free place.
    for (damageRank& entry : m_top3) entry = damageRank();
    const Json::Value& top3 = reply::array(data, "top3");
    for (Json::ArrayIndex i = 0; i < top3.size() && i < 3; ++i) {
        // While running the entries carry damage; otherwise they are names only.
        if (m_openFlag == 1) {
            m_top3[i].rank = static_cast<int>(i) + 1;
            m_top3[i].name = reply::toString(top3[i], "name");
            m_top3[i].totalDam = reply::toString(top3[i], "totalDam");
        } else if (m_openFlag == 0) {
            m_top3[i].rank = static_cast<int>(i) + 1;
            m_top3[i].name = reply::asString(top3[i]);
        }
    }
    m_atkInc = static_cast<float>(reply::toDouble(data, "atkInc"));
    m_cdSeconds = reply::toInt(data, "CDSeconds");
    m_guwuTimes = reply::toInt(data, "guwuTimes");
    m_myOrderNum = reply::toInt(data, "myOrderNum");
    m_myTotalDam = reply::toString(data, "myTotalDam");
    m_totalDam = reply::toInt(data, "totalDam");
    readBosses(reply::array(data, "bossInfo"));
    // The order matters: setRewardId needs the m_totalDam read above, and resetRewardId needs both
    // the tiers and the claimed ids.
    setRewardId();
    readClaimedTiers(reply::array(data, "reward"));
    resetRewardId();
    notifyChange(kMainNotice);
    // A waiting fight result is announced only now, because the screen looks the fought boss up in
    // m_bossInfos, which has just been refreshed. The flag is then cleared so that the result is
    // announced once.
    if (m_showFightResult) {
        notifyChange(kSettlementNotice);
        m_showFightResult = false;
    }
}

void BossModel::parseInspire(const Json::Value& data) {
    // The reply is not asked for the price paid: m_inspireCost was set by the screen just before
    // it sent the request.
    TalkingData::onPurchase(DataManager::getInstance()->searchCommonTexdtById(kInspireText), 1, m_inspireCost);
    m_atkInc = static_cast<float>(reply::toDouble(data, "atkInc"));
    m_guwuTimes = reply::toInt(data, "guwuTimes");
    takeGold(data);
    notifyChange(kInspireNotice);
}

void BossModel::parseClearCoolTime(const Json::Value& data) {
    TalkingData::onPurchase(DataManager::getInstance()->searchCommonTexdtById(kClearCoolTimeText), 1, m_clearCdCost);
    m_cdSeconds = 0;
    takeGold(data);
    notifyChange(kClearCoolTimeNotice);
}

// Tiers are only closed here, not rebuilt: the damage has not changed, so taking the newly claimed
// ids out is enough.
void BossModel::parseGetReward(const Json::Value& data) {
    readClaimedTiers(reply::array(data, "reward"));
    resetRewardId();
    const Json::Value& change = reply::object(data, "changeInfo");
    MainModel::getInstance()->updateData(change, nullptr);
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    std::vector<tagTOOL_New_INFO> gained;
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, &gained);
    notifyChange(kRewardNotice);
}

void BossModel::parseDamageRank(const Json::Value& data) {
    m_rankMyTotalDam = reply::toString(data, "myTotalDam");
    m_rankMyOrderNum = reply::toInt(data, "myOrderNum");
    // Each reply carries the whole ranking, so the old rows go first.
    m_top50.clear();
    for (const Json::Value& entry : reply::array(data, "top50")) {
        lastDamRank row;
        row.resID = reply::toInt(entry, "resID");
        row.level = reply::toInt(entry, "level");
        row.orderNum = reply::toInt(entry, "orderNum");
        row.atk = reply::toInt(entry, "atk");
        row.name = reply::toString(entry, "name");
        row.totalDam = reply::toString(entry, "totalDam");
        m_top50.push_back(row);
    }
    // Equal places keep no particular order.
    std::sort(m_top50.begin(), m_top50.end(),
              [](const lastDamRank& a, const lastDamRank& b) { return a.orderNum < b.orderNum; });
    notifyChange(kRankNotice);
}

void BossModel::takeGold(const Json::Value& data) {
    MainModel* player = MainModel::getInstance();
    player->setGold(reply::toInt(data, "gold"), false);
    player->notifyObservers(nullptr);
}

// The server's list replaces the old one, so an empty list means that nothing is claimed.
void BossModel::readClaimedTiers(const Json::Value& list) {
    m_gotRewardIds.clear();
    for (const Json::Value& id : list) m_gotRewardIds.push_back(reply::asInt(id));
}

// Reaching the damage exactly is enough: with a total of 5000 a tier at 5000 opens and one at 5001
// stays closed. Claimed tiers open here as well, so resetRewardId has to follow.
void BossModel::setRewardId() {
    m_rewardIds.clear();
    for (int id = kFirstRewardId; id <= kLastRewardId; ++id) {
        const RowData* row = DataManager::getInstance()->searchBossRewardById(id);
        if (row == nullptr) {
            // A tier the table lacks can never be reached.
            logMissingRow("world boss", DATA_BOSS_REWARD, id);
            // The entry is still added, so each id keeps its place in the list: id 16 is at index
            // 0 and id 27 at index 11.
            m_rewardIds.push_back({id, false});
            continue;
        }
        m_rewardIds.push_back({id, m_totalDam >= row->getIntData("damage")});
    }
}

// Only ever turns canGet off, so running it twice does no harm.
void BossModel::resetRewardId() {
    for (rewardIDInfo& tier : m_rewardIds) {
        if (std::find(m_gotRewardIds.begin(), m_gotRewardIds.end(), tier.id) != m_gotRewardIds.end()) {
            tier.canGet = false;
        }
    }
}

void BossModel::readBosses(const Json::Value& list) {
    m_bossInfos.clear();
    for (const Json::Value& entry : list) {
        bossInfoFromSvr boss;
        boss.id = reply::toInt(entry, "id");
        boss.hp = reply::toInt(entry, "hp");
        boss.rewardCoin = reply::toInt(entry, "rewardCoin");
        boss.prop = reply::toInt(entry, "prop");
        boss.needLvl = reply::toInt(entry, "needLvl");
        boss.stat = reply::toInt(entry, "stat");
        boss.name = reply::toString(entry, "name");
        boss.killer = reply::toString(entry, "killer");
        m_bossInfos.push_back(boss);
    }
}

// The same data as the main information, but nested under "info" and without the open flag, the
// seconds left and the total damage, which keep their values. The tiers are therefore judged by
// the m_totalDam already held.
void BossModel::parseEndLastFightToScene(const Json::Value& data) {
    const Json::Value& info = reply::object(data, "info");
    const Json::Value& top3 = reply::array(info, "top3");
    for (Json::ArrayIndex i = 0; i < top3.size() && i < 3; ++i) {
        m_top3[i].rank = static_cast<int>(i) + 1;
        m_top3[i].name = reply::toString(top3[i], "name");
        m_top3[i].totalDam = reply::toString(top3[i], "totalDam");
    }
    m_atkInc = static_cast<float>(reply::toDouble(info, "atkInc"));
    m_cdSeconds = reply::toInt(info, "CDSeconds");
    m_guwuTimes = reply::toInt(info, "guwuTimes");
    m_myOrderNum = reply::toInt(info, "myOrderNum");
    m_myTotalDam = reply::toString(info, "myTotalDam");
    readBosses(reply::array(info, "bossInfo"));
    readClaimedTiers(reply::array(info, "reward"));
    setRewardId();
    resetRewardId();
    notifyChange(kSettlementNotice);
    // The settlement has just been announced, so the next main information must not announce it
    // again.
    m_showFightResult = false;
}
