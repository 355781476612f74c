/*
 * Turns the reply into the stored list: each entry is read, paired with its place from the table,
 * sorted, and copied without that place. Observers are told last, when the new list is complete.
 */
#include "MarvellousActive/MarvellousActiveModel.h"

#include <algorithm>
#include <climits>

#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"

namespace {

// An id the table lacks goes last.
int sortKey(int id) {
    const RowData* row = DataManager::getInstance()->searchBestActById(id);
    if (row == nullptr) {
        logMissingRow("best activities", DATA_BEST_ACT, id);
        return INT_MAX;
    }
    return row->getIntData("actSort");
}

}  // namespace

void MarvellousActiveModel::parseMaInfoData(const Json::Value& data) {
    // The place is looked up once per entry and kept beside it; looking it up while comparing
    // would repeat the search and the missing-row log.
    std::vector<std::pair<int, MA_INFO>> keyed;
    for (const Json::Value& entry : reply::array(data, "actList")) {
        MA_INFO info;
        info.id = reply::toInt(entry, "id");
        info.time = reply::toInt(entry, "time");
        info.flg = reply::toInt(entry, "flg");
        keyed.emplace_back(sortKey(info.id), info);
    }
    // Equal places keep no particular order.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The vector is refilled in place, so a pointer to it stays good, but references to its
    // entries do not.
    m_list.clear();
    for (const auto& [key, info] : keyed) m_list.push_back(info);
    notify(MA_EVENT_LIST_STORED, nullptr);
}

void MarvellousActiveModel::notify(MA_EVENT_TYPE event, void* data) { notifyChange(event, data); }
