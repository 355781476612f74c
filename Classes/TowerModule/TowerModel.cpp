/*
 * Holds the state of the tower and the trial and turns each change into a notification. The
 * controller hands in parsed replies, the methods combine them with table rows, and updateUI sends
 * the result to the observers as a type and an untyped pointer. Many of these pointers lead to
 * locals, so an observer must copy what it wants to keep. Star and gold changes go through
 * updateTrailMainInfo, which publishes the whole trial record. The chest prices wait in queues,
 * and the length of the opening queue also tells how many chests are open.
 */
#include "TowerModule/TowerModel.h"

#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "MainModule/MainModel.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "VipModule/VipModel.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kResetPriceRow = 10075;
constexpr int kTrailFightFloor = 1;
constexpr int kTrailChestFloor = 2;

// Returns a reference into MainModel's trading status, so the increment in resetTower changes the
// shared record itself.
int& towerPurchases() { return MainModel::getInstance()->getTradingStatus()->towerNum; }

// Null stands for a missing table as well as a missing row; getNextValidVip relies on it to end
// its search.
RowData* vipRow(int level) {
    DataTable* vip = DataManager::getInstance()->getDTVip();
    return vip != nullptr ? vip->searchDataById(level) : nullptr;
}

// A "a|b|c" cell that must hold one value per difficulty.
bool threeValues(const RowData& row, const char* column, std::vector<int>& out) {
    StringFormat::parseCsvStringVec(row.getStringData(column), out);
    // updateTrailOp indexes these values with difficulty minus 1, so a list of any other length is
    // refused.
    if (out.size() == 3) return true;
    engine::log("TowerModel: trial row %d has %zu values of \"%s\", not 3", row.getIntData("id"), out.size(), column);
    return false;
}

}  // namespace

// The type tells an observer what data points to, so each type must go with one kind of data. The
// parameter object lives only for this call.
void TowerModel::updateUI(OBS_PARAM_TYPE_TOWER type, void* data) {
    ObserverParam param;
    param.data = data;
    param.id = type;
    notifyObservers(&param);
}

// The by-value parameter gives the number an address that lasts until the observers return.
void TowerModel::notifyValue(OBS_PARAM_TYPE_TOWER type, int value) { updateUI(type, &value); }

// The map is keyed by table id, so the floor number is converted first. The returned pointer leads
// into the map and must not be kept across a reload of the floors.
const tagBarrierInfo* TowerModel::floorInfo(int floor) const {
    const auto found = m_mapBarrierTower.find(towerFloor2Id(floor));
    if (found != m_mapBarrierTower.end()) return &found->second;
    engine::log("TowerModel: tower floor %d is not loaded", floor);
    return nullptr;
}

std::string TowerModel::getClearCondition(int floor) const {
    const tagBarrierInfo* info = floorInfo(floor);
    return info != nullptr ? info->des : std::string();
}

int TowerModel::getOpResId(TOWER_TYPE type, int floor) const {
    if (type == TOWER_TYPE_TOWER) {
        const tagBarrierInfo* info = floorInfo(floor);
        return info != nullptr ? info->bossShow : kFallbackResId;
    }
    if (type != TOWER_TYPE_TRAIL) return kFallbackResId;
    const auto& heroes = HeroModel::getInstance()->getHeroList();
    // An empty list must leave here, because the modulo below would divide by zero.
    if (heroes.empty()) {
        engine::log("TowerModel: no hero to stand on trial floor %d", floor);
        return kFallbackResId;
    }
    // A trial floor shows a random hero from the player's own list, so two calls for one floor may
    // give different results.
    return heroes.at(static_cast<size_t>(std::rand()) % heroes.size())->resId;
}

TOWER_FIGHT_TYPE TowerModel::getFightType(TOWER_TYPE type, int floor) const {
    if (type == TOWER_TYPE_TOWER) return TOWER_FIGHT_TYPE_FIGHT;
    RowData* row = DataManager::getInstance()->searchTrailById(floor);
    if (row == nullptr) {
        logMissingRow("TowerModel", DATA_TRAIL, floor);
        return TOWER_FIGHT_TYPE_FIGHT;
    }
    const int kind = row->getIntData("type");
    if (kind == kTrailChestFloor) return TOWER_FIGHT_TYPE_CHEST;
    // An unknown type is only logged and then treated as a fight, just like a missing row.
    if (kind != kTrailFightFloor) engine::log("TowerModel: trial floor %d has the unknown type %d", floor, kind);
    return TOWER_FIGHT_TYPE_FIGHT;
}

bool TowerModel::isLogicCurFloor(TOWER_TYPE type, int floor) const {
    if (type == TOWER_TYPE_TRAIL) return floor == m_TrailMainInfo.nCurFloor;
    if (type == TOWER_TYPE_TOWER) return floor == m_TowerMainInfo.nCurFloor;
    return false;
}

void TowerModel::updateTowerMainInfo(const tagTowerMainInfo& info) {
    m_TowerMainInfo = info;
    // The assignment above has overwritten the count with the reply's record, which does not carry
    // it. It is taken from the loaded floors, so these must be there first.
    m_TowerMainInfo.nFloorCount = static_cast<int>(m_mapBarrierTower.size());
    updateUI(OBS_PARAM_TYPE_TOWER_MAIN_INFO, &m_TowerMainInfo);
}

void TowerModel::updateTowerFloor() { notifyValue(OBS_PARAM_TYPE_TOWER_FLOOR, m_TowerMainInfo.nCurFloor); }

void TowerModel::resetTower() {
    m_TowerMainInfo.nCurFloor = 1;
    m_TowerMainInfo.bTopFlag = false;
    // Resets that are left over are used before a purchase is counted. With one left, the first
    // reset lowers it to 0 and the second raises the purchases, and so possibly the next price.
    if (m_TowerMainInfo.nResetCount > 0) {
        --m_TowerMainInfo.nResetCount;
    } else {
        ++towerPurchases();
    }
    updateUI(OBS_PARAM_TYPE_TOWER_RESET, nullptr);
}

int TowerModel::getTowerResetCost() const {
    RowData* row = DataManager::getInstance()->searchToolSystemById(kResetPriceRow);
    std::vector<int> prices;
    if (row != nullptr) StringFormat::parseCsvStringVec(row->getStringData("value"), prices);
    if (row == nullptr) {
        logMissingRow("TowerModel", DATA_TOOL_SYSTEM, kResetPriceRow, "a tower reset is priced 0");
        return 0;
    }
    // Has to be checked before the end of the method, where back() on an empty list would be
    // undefined.
    if (prices.empty()) {
        engine::log("TowerModel: no tower reset prices in tool system row %d", kResetPriceRow);
        return 0;
    }
    // n is the number of the next purchase, counted from 1. With prices 50|100|200, no purchase
    // gives 50, two give 200, and five also give 200, because the last price repeats. A negative
    // count is treated as 0.
    const size_t n = static_cast<size_t>(std::max(towerPurchases(), 0)) + 1;
    return n <= prices.size() ? prices[n - 1] : prices.back();
}

int TowerModel::getCurMaxTimes() const {
    const int level = VipModel::getInstance()->getCurVipLv();
    const RowData* row = rowOrLog(vipRow(level), "TowerModel", DATA_VIP, level);
    return row != nullptr ? row->getIntData("tower") : 0;
}

// Goes below zero when more resets were bought than the current level allows.
int TowerModel::getCurVipLeftTimes() const { return getCurMaxTimes() - towerPurchases(); }

// Finds the next level that allows more resets than the current one. If level 3 allows 2, level 4
// also 2 and level 5 allows 3, the result from level 3 is 5 with times 3. If no level is better,
// the current one is returned, and that is how a caller recognises it.
int TowerModel::getNextValidVip(int& times) const {
    const int current = VipModel::getInstance()->getCurVipLv();
    const int allowed = getCurMaxTimes();
    times = allowed;
    // The first level without a row ends the search.
    for (int level = current + 1; const RowData* row = vipRow(level); ++level) {
        times = row->getIntData("tower");
        if (times > allowed) return level;
    }
    return current;
}

void TowerModel::onCountDown(int seconds) { notifyValue(OBS_PARAM_TYPE_TOWER_COUNT_DOWN, seconds); }

void TowerModel::updateSweepSettlement(tagTowerSweepSettlement* settlement) {
    updateUI(OBS_PARAM_TYPE_TOWER_SWEEP_SETTLEMENT, settlement);
    // Cleared after the notification, so observers still see the earlier flag while they handle
    // the settlement.
    m_TowerMainInfo.bCleanUp = false;
}

void TowerModel::checkUISweepSettlement() {
    bool shown = true;
    updateUI(OBS_PARAM_TYPE_TOWER_SWEEP_SHOWN, &shown);
}

void TowerModel::updateTowerRewardPreview() {
    std::vector<tagRewardPreviewParam> preview;
    // The map is walked by rising table id, which sets the order of the preview. Floors without
    // rewards get no entry.
    for (const auto& [id, info] : m_mapBarrierTower) {
        if (info.mapRewardShow.empty()) continue;
        tagRewardPreviewParam entry;
        entry.nFloor = towerId2Floor(id);
        entry.mapReward = info.mapRewardShow;
        preview.push_back(std::move(entry));
    }
    updateUI(OBS_PARAM_TYPE_TOWER_REWARD_PREVIEW, &preview);
}

void TowerModel::updateRanking(TOWER_TYPE type, const tagUI_TRAIL_RANKING_PARAM& ranking) {
    // updateUI takes a pointer to non-const data, so the observers get a copy and the caller's
    // ranking stays untouched.
    tagUI_TRAIL_RANKING_PARAM shown = ranking;
    updateUI(type == TOWER_TYPE_TRAIL ? OBS_PARAM_TYPE_TRAIL_RANKING : OBS_PARAM_TYPE_TOWER_RANKING, &shown);
}

void TowerModel::updateTrailMainInfo(const tagTrailMainInfo& info) {
    m_TrailMainInfo = info;
    MainModel::getInstance()->setTrialScore(m_TrailMainInfo.nScore);
    DataTable* trail = DataManager::getInstance()->getDTTrail();
    // The floor count is worked out again on each update, since the record just assigned may come
    // from a reply without it. A missing table gives 0.
    m_TrailMainInfo.nFloorCount = trail != nullptr ? static_cast<int>(trail->getTableData().size()) : 0;
    updateUI(OBS_PARAM_TYPE_TRAIL_MAIN_INFO, &m_TrailMainInfo);
}

void TowerModel::setScore(int score) {
    m_TrailMainInfo.nScore = score;
    notifyValue(OBS_PARAM_TYPE_TRAIL_SCORE, score);
}

void TowerModel::updateStarCount(int stars, std::map<std::string, float> buffs) {
    m_TrailMainInfo.nStarNum = stars;
    m_TrailMainInfo.mapBuff = std::move(buffs);
    // The copy keeps the argument apart from the member; otherwise updateTrailMainInfo would
    // assign the record to itself.
    updateTrailMainInfo(tagTrailMainInfo(m_TrailMainInfo));
}

void TowerModel::updateGold(int gold) {
    m_TrailMainInfo.nGold = gold;
    updateTrailMainInfo(tagTrailMainInfo(m_TrailMainInfo));
}

void TowerModel::updateTrailFloor() { notifyValue(OBS_PARAM_TYPE_TRAIL_FLOOR, m_TrailMainInfo.nCurFloor); }

// Moves the floor without publishing it. If floor 60 is the last with a row, +1 leaves the number
// at 60 and sets the top flag instead.
void TowerModel::updateTrailCurFloorNum(int delta) {
    const int next = m_TrailMainInfo.nCurFloor + delta;
    if (checkTrailFloorIsValid(next)) {
        m_TrailMainInfo.nCurFloor = next;
    } else {
        m_TrailMainInfo.bTopFlag = true;
    }
}

bool TowerModel::checkTrailFloorIsValid(int floor) {
    return DataManager::getInstance()->searchTrailById(floor) != nullptr;
}

void TowerModel::resetTrail(int value) {
    m_TrailMainInfo.nCurFloor = 1;
    notifyValue(OBS_PARAM_TYPE_TRAIL_RESET, value);
}

void TowerModel::setBuffTriggered(bool triggered) {
    m_bBuffTriggered = triggered;
    // Turning the trigger on keeps the offers. Turning it off drops them with their marks, after
    // which isBuffAllApplied is true because nothing is left to check.
    if (triggered) return;
    m_vcBuff.clear();
    m_mapBuffState.clear();
}

void TowerModel::updateBuff(int) {
    // Each call starts the offer afresh: marks set by earlier purchases go back to not bought.
    m_mapBuffState.clear();
    std::vector<tagUI_BUFF_PARAM> shown;
    for (const auto& [buffId, price] : m_vcBuff) {
        m_mapBuffState[buffId] = false;
        tagUI_BUFF_PARAM entry;
        // The size before the push is the position, so the offers are numbered from 0 in their own
        // order.
        entry.position = static_cast<int>(shown.size());
        entry.buffId = buffId;
        // If the buff has no row, the name and description stay empty and the offer is still
        // listed with its price.
        getBuffInfo(buffId, entry.name, entry.description);
        entry.price = price;
        shown.push_back(std::move(entry));
    }
    updateUI(OBS_PARAM_TYPE_TRAIL_BUFF, &shown);
}

int TowerModel::getBuffPrice(int buffId) const {
    for (const auto& offer : m_vcBuff) {
        if (offer.first == buffId) return offer.second;
    }
    return 0;
}

void TowerModel::updateBuffState(int buffId, bool bought) {
    const auto found = m_mapBuffState.find(buffId);
    // find is used because operator[] would create an entry for an unknown id, which
    // isBuffAllApplied would then take into account.
    if (found == m_mapBuffState.end()) {
        engine::log("TowerModel: buff %d is not offered", buffId);
        return;
    }
    found->second = bought;
    updateUIBuffState();
}

void TowerModel::updateUIBuffState() { updateUI(OBS_PARAM_TYPE_TRAIL_BUFF_STATE, &m_mapBuffState); }

// Tells whether the player can buy nothing more. With 4 stars and unbought offers at 3 and 6, the
// one at 3 makes it false; with 2 stars neither is affordable and it is true.
bool TowerModel::isBuffAllApplied() const {
    for (const auto& [buffId, bought] : m_mapBuffState) {
        if (bought) continue;
        const auto offer = std::find_if(m_vcBuff.begin(), m_vcBuff.end(),
                                        [id = buffId](const auto& entry) { return entry.first == id; });
        if (offer != m_vcBuff.end() && m_TrailMainInfo.nStarNum >= offer->second) return false;
    }
    return true;
}

// Collects the heroes below full health. They are appended, so whatever out already held stays in
// it.
void TowerModel::getBuffDstHeros(std::vector<HeroParam*>& out) {
    for (HeroParam* hero : HeroModel::getInstance()->getHeroList()) {
        if (hero->curHp < hero->hp) out.push_back(hero);
    }
}

void TowerModel::getBuffInfo(int buffId, std::string& name, std::string& capTxt) {
    RowData* row = DataManager::getInstance()->searchBuffById(buffId);
    if (row == nullptr) {
        logMissingRow("TowerModel", DATA_BUFF, buffId);
        return;
    }
    name = row->getStringData("name");
    capTxt = row->getStringData("capTxt");
}

void TowerModel::resetTreasureData() {
    m_nTreasureBoxId = -1;
    m_nOpenedItemId = -1;
    m_nOpenedItemCount = 0;
    // std::queue has no clear method, so an empty queue is assigned. The full opening list goes
    // too, or the next refresh would bring old prices back.
    m_queRefreshCost = {};
    m_queOpenCost = {};
    m_queOpenCostAll = {};
}

void TowerModel::addOpenTreasureCost(int price) {
    // The first queue is used up as chests are opened; the second keeps the full list, from which
    // refreshTreasure fills the first again.
    m_queOpenCost.push(price);
    m_queOpenCostAll.push(price);
}

void TowerModel::firstUpdateTreasure() {
    ENGINE_FAIL_IF(m_nTreasureBoxId == -1, "a chest set is waiting");
    // True leaves the refresh prices whole, as the first showing of a set is not paid for as a
    // refresh.
    refreshTreasure(m_nTreasureBoxId, true);
}

bool TowerModel::refreshTreasure(int boxId, bool first) {
    m_nOpenedItemId = -1;
    m_nOpenedItemCount = 0;
    // A new set starts with all chests closed, so the full price list is restored and the opened
    // count derived from it falls back.
    m_queOpenCost = m_queOpenCostAll;
    if (!first) {
        ENGINE_ASSERT(!m_queRefreshCost.empty(), "a refresh price is left");
        if (!m_queRefreshCost.empty()) m_queRefreshCost.pop();
    }
    // A multimap, because one chest set may hold the same item id more than once.
    std::multimap<int, int> chests;
    constructTreasureParam(boxId, chests);
    updateUI(OBS_PARAM_TYPE_TRAIL_TREASURE, &chests);
    return true;
}

void TowerModel::constructTreasureParam(int boxId, std::multimap<int, int>& out) {
    RowData* row = DataManager::getInstance()->searchTrailTreasureById(boxId);
    if (row == nullptr) {
        logMissingRow("TowerModel", DATA_TRAIL_TREASURE, boxId);
        return;
    }
    std::vector<std::vector<int>> groups;
    StringFormat::parseCsvStringVec(row->getStringData("itemBox"), groups);
    for (const std::vector<int>& group : groups) {
        // A group is an item id followed by its count; {1203, 5} becomes 1203 -> 5. A shorter
        // group is skipped, and values after the second are ignored.
        if (group.size() < 2) {
            engine::log("TowerModel: chest set %d has a group without a count", boxId);
            continue;
        }
        out.emplace(group[0], group[1]);
    }
}

void TowerModel::onTreasureOpend(int itemId, int count) {
    m_nOpenedItemId = itemId;
    m_nOpenedItemCount = count;
    ENGINE_ASSERT(!m_queOpenCost.empty(), "an opening price is left");
    // Removing the price does two things: it brings the next price to the front and raises the
    // result of getTreasureOpendTimes by one within its range.
    if (!m_queOpenCost.empty()) m_queOpenCost.pop();
}

// Despite its name it returns the item id and count of the last opening, and only once: the values
// are then forgotten and the next call gives an empty list.
std::vector<int> TowerModel::isTreasureOpend() {
    if (m_nOpenedItemId == -1) return {};
    std::vector<int> opened{m_nOpenedItemId, m_nOpenedItemCount};
    m_nOpenedItemId = -1;
    m_nOpenedItemCount = 0;
    return opened;
}

int TowerModel::getTreasureOpendTimes() const {
    // Each opening removes one price, so the opened chests are the total less the prices left. If
    // each chest had a price and two are gone, the result is 2. The clamp keeps a price list
    // longer than the number of chests from giving a negative count.
    return std::clamp(kTreasureChests - static_cast<int>(m_queOpenCost.size()), 0, kTreasureChests);
}

int TowerModel::getNextTreasureCost() const {
    if (getTreasureOpendTimes() >= kTreasureChests) return -1;
    ENGINE_ASSERT(!m_queOpenCost.empty(), "an opening price is left");
    // front() on an empty queue is undefined, so a missing price is answered with -1, which
    // handleOpenTreasure refuses.
    return m_queOpenCost.empty() ? -1 : m_queOpenCost.front();
}

int TowerModel::getRefreshTreasureCost() const { return m_queRefreshCost.empty() ? -1 : m_queRefreshCost.front(); }

void TowerModel::updateTrailOp(std::map<int, tagTrailOp> opponents) {
    // Kept even if the row or its values turn out to be missing below, in which case nothing is
    // published.
    m_mapTrailOp = std::move(opponents);
    RowData* row = DataManager::getInstance()->searchTrailById(m_TrailMainInfo.nCurFloor);
    if (row == nullptr) {
        logMissingRow("TowerModel", DATA_TRAIL, m_TrailMainInfo.nCurFloor, "the floor's opponents are not read");
        return;
    }
    std::vector<int> stars;
    std::vector<int> scores;
    if (!threeValues(*row, "star", stars) || !threeValues(*row, "score", scores)) return;
    DataManager* data = DataManager::getInstance();
    std::vector<tagUI_TOWER_OP_PARAM> shown;
    for (int level = 1; level <= 3; ++level) {
        tagUI_TOWER_OP_PARAM entry;
        entry.nHardLevel = level;
        // Difficulties run from 1 to 3 and the lists from 0, so difficulty 1 reads index 0.
        entry.nScore = scores[level - 1];
        entry.nStar = stars[level - 1];
        const auto found = m_mapTrailOp.find(level);
        if (found == m_mapTrailOp.end()) {
            // The difficulty is still listed with its score and stars; only the opponent's own
            // fields keep their defaults.
            engine::log("TowerModel: no trial opponent of difficulty %d", level);
        } else {
            const tagTrailOp& op = found->second;
            entry.nId = op.nId;
            entry.strName = op.strName;
            entry.nLevel = op.nLevel;
            entry.nTotalAtk = op.nTotalAtk;
            entry.vcFormation = op.vcFormation;
        }
        for (const matrixData& slot : entry.vcFormation) {
            // The place's stars serve as the quality unless a unit's row is found, whose "qua"
            // value then replaces them.
            int quality = slot.stars;
            if (slot.id != -1) {
                // The sign of the opponent's id chooses the table: a positive one has heroes, a
                // negative one, such as -7, has monsters. With 0 no table is searched and nothing
                // is logged.
                RowData* unit = entry.nId > 0   ? data->searchHeroAdvanceById(slot.id)
                                : entry.nId < 0 ? data->searchMonsterById(slot.id)
                                                : nullptr;
                if (unit != nullptr) {
                    quality = unit->getIntData("qua");
                } else if (entry.nId != 0) {
                    logMissingRow("TowerModel", entry.nId > 0 ? DATA_HERO_ADVANCED : DATA_MONSTER, slot.id,
                                  "a unit of opponent " + std::to_string(entry.nId));
                }
            }
            // Added for empty places too, so that index i in vcQuality belongs to index i in
            // vcFormation.
            entry.vcQuality.push_back(quality);
        }
        shown.push_back(std::move(entry));
    }
    updateUI(OBS_PARAM_TYPE_TRAIL_OP, &shown);
}

void TowerModel::updateTrailOpState(int hardLevel) { notifyValue(OBS_PARAM_TYPE_TRAIL_OP_STATE, hardLevel); }

// The map belongs to this call, so observers can read the gains only until it returns.
void TowerModel::updateTrailReward(std::map<int, int> gains) { updateUI(OBS_PARAM_TYPE_TRAIL_REWARD, &gains); }
