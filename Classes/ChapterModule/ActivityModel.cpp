/*
 * Keeps the activities' daily states and stages, and answers what may be fought or bought and at
 * what price. A state list from the server replaces the stored one and is joined with the show
 * table into card data for the observers; single states are overwritten later as entries are
 * bought or used. The show table supplies an activity's stages and featured heroes, while the
 * stage records themselves must have been stored beforehand. Notifications pass raw pointers, so
 * each receiver has to know the type that goes with the kind.
 */
#include "ChapterModule/ActivityModel.h"

#include "ChapterModule/ChapterModel.h"
#include "MainModule/MainModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Tables/TableColumn.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Log.h"

namespace {

// Handed to ChapterModel's shared VIP functions, this column makes them answer for activity
// purchases.
const TableColumn kVipColumn("activity");
const TableColumn kShowType("type");
const TableColumn kShowRewards("rewardShow");
const TableColumn kShowMonsters("monsterShow");
const TableColumn kShowStages("fightId");
const TableColumn kPrices("value");
const TableColumn kItemName("itemName");

// Parses the cell anew on each call and returns a separate list.
std::vector<int> listOf(const RowData& row, const TableColumn& column) {
    std::vector<int> values;
    StringFormat::parseCsvStringVec(row.getStringData(column), values);
    return values;
}

}  // namespace

void ActivityModel::updateActivityList(const std::map<int, tagActivityState>& states) {
    m_mapActivityState = states;
    std::vector<tagUI_ACTIVITY_NODE_PARAM> list;
    DataManager* data = DataManager::getInstance();
    for (const auto& entry : m_mapActivityState) {
        const RowData* show = data->searchActivityShowById(entry.first);
        // Only the card is skipped; the state stays stored and can still be queried.
        if (show == nullptr) {
            logMissingRow("ActivityModel", DATA_ACTIVITY_SHOW, entry.first, "no card for that activity");
            continue;
        }
        tagUI_ACTIVITY_NODE_PARAM param;
        param.id = entry.first;
        param.type = static_cast<ACTIVITY_TYPE>(show->getIntData(kShowType));
        param.vcRewardShow = listOf(*show, kShowRewards);
        param.vcMonsterShow = listOf(*show, kShowMonsters);
        param.useableTimes = entry.second.useableTimes;
        param.totalTimes = entry.second.totalTimes;
        list.push_back(std::move(param));
    }
    // The list is a local, valid for the observers only during this call.
    updateUI(OBS_PARAM_TYPE_ACTIVITY_LIST, &list);
}

void ActivityModel::updateActivityState(const tagActivityState& state) {
    const auto found = m_mapActivityState.find(state.id);
    if (found == m_mapActivityState.end()) return;
    found->second = state;
    // Here observers receive the stored state itself, not a copy.
    updateUI(OBS_PARAM_TYPE_ACTIVITY_STATE, &found->second);
}

bool ActivityModel::getActivityState(int activityId, tagActivityState& out) const {
    const auto found = m_mapActivityState.find(activityId);
    if (found == m_mapActivityState.end()) return false;
    out = found->second;
    return true;
}

void ActivityModel::getActivityBarrierByActivityId(int activityId, std::vector<tagBarrierInfo*>& out) {
    out.clear();
    const RowData* show = DataManager::getInstance()->searchActivityShowById(activityId);
    if (show == nullptr) {
        logMissingRow("ActivityModel", DATA_ACTIVITY_SHOW, activityId, "that activity has no stages");
        return;
    }
    for (int id : listOf(*show, kShowStages)) {
        // Stages the table names but the store lacks are left out without a log line. The pointers
        // lead into a std::map, so storing further stages does not move them.
        const auto found = m_mapActivityBarrier.find(id);
        if (found != m_mapActivityBarrier.end()) out.push_back(&found->second);
    }
}

int ActivityModel::getPowerCost(int barrierId) const {
    const auto found = m_mapActivityBarrier.find(barrierId);
    return found == m_mapActivityBarrier.end() ? 0 : found->second.cost;
}

int ActivityModel::getCurMaxTimes() const { return ChapterModel::getCurMaxTimes(kVipColumn); }

int ActivityModel::getCurVipLeftTimes(int activityId) const {
    const auto found = m_mapActivityState.find(activityId);
    const long long bought = found != m_mapActivityState.end() ? found->second.saleTimes : 0;
    // With 5 purchases allowed and 2 made, 3 are left. An activity without a state counts as none
    // bought, and the result falls below 0 when more were bought than the present level allows.
    return saturatedInt(getCurMaxTimes() - bought);
}

int ActivityModel::getNextValidVip(int& times) const { return ChapterModel::getNextValidVip(kVipColumn, times); }

int ActivityModel::getBuyActivityCost(int activityId) const {
    const RowData* row = DataManager::getInstance()->searchToolSystemById(kPriceRow);
    const std::vector<int> prices = row != nullptr ? listOf(*row, kPrices) : std::vector<int>();
    if (row == nullptr) {
        logMissingRow("ActivityModel", DATA_TOOL_SYSTEM, kPriceRow, "no entry is for sale");
        return -1;
    }
    if (prices.empty()) {
        engine::log("ActivityModel: no price list in tool-system row %d, no entry is for sale", kPriceRow);
        return -1;
    }
    const auto found = m_mapActivityState.find(activityId);
    // The number of the purchase about to be made, counted from 1. With prices 50, 100, 200 and
    // one bought, next is 2 and the price 100; with five bought, next is 6, past the list, and the
    // last price 200 holds.
    const long long next = (found != m_mapActivityState.end() ? found->second.saleTimes : 0) + 1LL;
    // A negative saleTimes would otherwise index before the list; it pays the first price.
    if (next < 1) return prices.front();
    return next <= static_cast<long long>(prices.size()) ? prices[static_cast<size_t>(next - 1)] : prices.back();
}

void ActivityModel::setCurActivityBarrierId(int activityId, int barrierId) {
    mCurActivityId = activityId;
    mCurBarrierId = barrierId;
}

int ActivityModel::isActivityBarrierValid(int activityId, int barrierId) const {
    const auto stage = m_mapActivityBarrier.find(barrierId);
    if (stage == m_mapActivityBarrier.end()) return -9;
    // Having exactly the stage's cost is enough.
    if (MainModel::getInstance()->getMainParam()->power < stage->second.cost) return -1;
    const auto state = m_mapActivityState.find(activityId);
    // Only a known activity can give -2; one without a state passes this check.
    if (state != m_mapActivityState.end() && state->second.useableTimes <= 0) return -2;
    return 0;
}

bool ActivityModel::isActivityBarrierPassed(int activityId, int barrierId) const {
    const auto state = m_mapActivityState.find(activityId);
    if (state == m_mapActivityState.end()) return false;
    const auto stars = state->second.mapBarrierStar.find(barrierId);
    // A stage counts as passed from one star up; a stage listed with 0 stars does not.
    return stars != state->second.mapBarrierStar.end() && stars->second > 0;
}

void ActivityModel::getActivityHeroList(std::vector<std::pair<int, std::string>>& out) const {
    if (mCurActivityId == -1 || mCurBarrierId == -1) return;
    DataManager* data = DataManager::getInstance();
    const RowData* show = data->searchActivityShowById(mCurActivityId);
    if (show == nullptr) {
        logMissingRow("ActivityModel", DATA_ACTIVITY_SHOW, mCurActivityId);
        return;
    }
    const std::vector<int> ids = listOf(*show, kShowMonsters);
    if (ids.empty()) return;
    // Cleared only once there are ids to replace the old content. Ids without an item row are
    // logged and left out, so the list may be shorter than the table's.
    out.clear();
    for (int id : ids) {
        if (const RowData* tool = rowOrLog(data->searchToolById(id), "ActivityModel", DATA_TOOL, id))
            out.emplace_back(id, tool->getStringData(kItemName));
    }
}
