/*
 * Looks up story stages, builds the stage panel's data and reads the prices and times for sweeping
 * and resetting. Stages lie in a map of maps, first by the chapter id worked out from the stage
 * id, then by the stage id. What the player has done comes from ChapterModel's fight records,
 * where a missing record means nothing done yet. Prices come from tool-system rows, and a missing
 * one yields a fallback instead of an error to the caller.
 */
#include "ChapterModule/BarrierModel.h"

#include "ChapterModule/ChapterModel.h"
#include "MainModule/MainModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Tables/TableColumn.h"
#include "Utils/Text/LeadingNumber.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// Used only when the sweep-time row is missing.
constexpr float kDefaultSweepTime = 2.0f;
const TableColumn kValue("value");

}  // namespace

// Null when either the chapter or the stage is absent. The pointer leads into the stored map, so
// changes made through it are changes to the store.
tagBarrierInfo* BarrierModel::getBarrierStoryById(int barrierId) {
    const auto chapter = mapStoryBarrier.find(ChapterModel::constructChapterId(barrierId));
    if (chapter == mapStoryBarrier.end()) return nullptr;
    const auto barrier = chapter->second.find(barrierId);
    return barrier == chapter->second.end() ? nullptr : &barrier->second;
}

void BarrierModel::updateUI(OBS_PARAM_TYPE_CM type, void* data) { notifyChange(type, data); }

void BarrierModel::updateBarrierStoryShow(int barrierId, tagFightRecordBarrier* record) {
    const auto chapter = mapStoryBarrier.find(ChapterModel::constructChapterId(barrierId));
    // An unknown chapter ends here and observers hear nothing. An unknown stage in a known chapter
    // still sends the info, with its default values.
    if (chapter == mapStoryBarrier.end()) return;
    tagUI_BARRIER_INFO_PARAM info;
    const auto found = chapter->second.find(barrierId);
    if (found != chapter->second.end()) {
        const tagBarrierInfo& barrier = found->second;
        info.bHasRecord = record != nullptr;
        info.id = barrierId;
        info.curPower = MainModel::getInstance()->getMainParam()->power;
        info.cost = barrier.cost;
        info.coin = barrier.coin;
        info.exp = barrier.exp;
        info.time = barrier.time;
        info.bossShow = barrier.bossShow;
        info.type = barrier.type;
        info.dayCount = record != nullptr ? record->nDayCount : 0;
        info.star = record != nullptr ? record->nStar : 0;
        // With chapter order 3 and stage order 5 the title reads "3-5 " followed by the stage's
        // name.
        info.title = std::to_string(ChapterModel::getChapterOrderFromBarrierId(barrierId)) + "-" +
                     std::to_string(ChapterModel::getBarrierOrder(barrierId)) + " " + barrier.name;
        info.des = barrier.des;
        // The icons and qualities line up with the shown ids the item table holds.
        for (size_t i = 0; i < barrier.vcRewardShowResId.size() && i < barrier.vcRewardShow.size() &&
                           i < barrier.vcRewardShowQua.size();
             ++i) {
            // The value's order is fixed: icon first, quality second. A reward id listed twice
            // keeps its first pair.
            info.mapRewardShow.emplace(barrier.vcRewardShow[i],
                                       std::vector<int>{barrier.vcRewardShowResId[i], barrier.vcRewardShowQua[i]});
        }
        info.vcExtra = barrier.vcExtra2;
    }
    // The info lives on this call's stack, so observers must copy it to keep it.
    updateUI(OBS_PARAM_TYPE_BARRIER_INFO, &info);
}

float BarrierModel::getSweepTime() {
    // A stored time of about 0 means "not read yet"; the first call fills it and later ones reuse
    // it. A row that holds 0 is therefore read again each time.
    if (std::fabs(m_fSweepTime) < 0.000001f) {
        const RowData* row = rowOrLog(DataManager::getInstance()->searchToolSystemById(kSweepTimeRow), "BarrierModel",
                                      DATA_TOOL_SYSTEM, kSweepTimeRow);
        m_fSweepTime = row != nullptr ? static_cast<float>(row->getIntData(kValue)) : kDefaultSweepTime;
    }
    return m_fSweepTime;
}

int BarrierModel::getSweepPrice() {
    // Read from the table on each call, unlike the sweep time.
    const RowData* row = DataManager::getInstance()->searchToolSystemById(kSweepPriceRow);
    if (row == nullptr) {
        logMissingRow("BarrierModel", DATA_TOOL_SYSTEM, kSweepPriceRow, "a sweep is priced 0");
        return 0;
    }
    return row->getIntData(kValue);
}

int BarrierModel::getBarrierResetCost(int barrierId) {
    if (barrierId < 0) return 0;
    const tagFightRecordBarrier* record = ChapterModel::getInstance()->recordOf(barrierId);
    // A count below 0 from the server counts as none bought.
    const long long nth = std::max(0LL, record != nullptr ? static_cast<long long>(record->nBuyCount) : 0) + 1;
    const RowData* row = rowOrLog(DataManager::getInstance()->searchToolSystemById(kResetPriceRow), "BarrierModel",
                                  DATA_TOOL_SYSTEM, kResetPriceRow);
    std::vector<int> prices;
    if (row != nullptr) {
        std::stringstream cell(row->getStringData(kValue));
        // Prices are parted by '|' and empty parts are skipped, so "50||100" holds two prices, not
        // three.
        for (std::string part; std::getline(cell, part, '|');) {
            if (!part.empty()) prices.push_back(leading::toInt(part.c_str()));
        }
    }
    if (row == nullptr) {
        logMissingRow("BarrierModel", DATA_TOOL_SYSTEM, kResetPriceRow, "a reset is priced 0");
        return 0;
    }
    if (prices.empty()) {
        engine::log("BarrierModel: no reset prices in tool-system row %d, a reset is priced 0", kResetPriceRow);
        return 0;
    }
    // With "50|100|200" the third reset costs 200, and so does every later one, as the last price
    // holds past the end of the list.
    return nth <= static_cast<long long>(prices.size()) ? prices[static_cast<size_t>(nth - 1)] : prices.back();
}

int BarrierModel::getCurVipLeftTimes(int barrierId) {
    if (barrierId < 0) return 0;
    const tagFightRecordBarrier* record = ChapterModel::getInstance()->recordOf(barrierId);
    // Subtracted as long long, so an extreme count from the server cannot overflow. The result is
    // negative when more resets were bought than the present allowance.
    return saturatedInt(static_cast<long long>(ChapterModel::getCurMaxTimes()) -
                        (record != nullptr ? record->nBuyCount : 0));
}
