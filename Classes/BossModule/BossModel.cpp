#include "BossModule/BossModel.h"

#include <algorithm>

#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

void BossModel::setRewardId() {
    m_rewardIds.clear();
    for (int id = kFirstRewardId; id <= kLastRewardId; ++id) {
        const RowData* row = DataManager::getInstance()->searchBossRewardById(id);
        if (row == nullptr) {
            // A tier the table lacks can never be reached.
            engine::log("world boss: no damage reward row %d", id);
            m_rewardIds.push_back({id, false});
            continue;
        }
        m_rewardIds.push_back({id, m_totalDam >= row->getIntData("damage")});
    }
}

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
    m_gotRewardIds.clear();
    for (const Json::Value& id : reply::array(info, "reward")) m_gotRewardIds.push_back(reply::asInt(id));
    setRewardId();
    resetRewardId();
    notifyChange(kSettlementNotice);
    m_showFightResult = false;
}
