/*
 * Loads the rewards of the three stages once, on construction, and keeps the claim state that
 * others set. A stage whose table row is missing is logged and keeps an empty list.
 */
#include "FirstRecharge/FirstRechargeModel.h"

#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"

FirstRechargeModel::FirstRechargeModel() { initDataFromLocal(); }

void FirstRechargeModel::initDataFromLocal() {
    for (int stage = 0; stage < 3; ++stage) {
        const RowData* row = rowOrLog(DataManager::getInstance()->searchToolSystemById(kStageRows[stage]),
                                      "FirstRechargeModel", DATA_TOOL_SYSTEM, kStageRows[stage]);
        if (row) mRewards[stage] = parseRewards(row->getStringData("value"));
    }
}

// "11001,500|11002" gives 500 of 11001 and an entry for 11002 with count 0: without a comma the
// whole entry is read as the id and the count keeps its default.
std::vector<Reward> FirstRechargeModel::parseRewards(const std::string& text) {
    std::vector<Reward> rewards;
    std::vector<std::string> entries;
    StringFormat::parseCsvStringVec(text, entries, '|');
    for (const std::string& entry : entries) {
        const size_t comma = entry.find(',');
        Reward reward;
        reward.toolId = leading::toInt(entry.substr(0, comma).c_str());
        if (comma != std::string::npos) reward.count = leading::toInt(entry.substr(comma + 1).c_str());
        rewards.push_back(reward);
    }
    return rewards;
}
