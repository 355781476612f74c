/*
 * Builds the list of tools open to plunder from the table rows and the owned counts in ToolModel,
 * and passes plunder results on to observers. getTools rebuilds the list on each call, while
 * getChips and checkComposeValid read what the last rebuild left, so a rebuild has to come before
 * them. The update methods complete their data and then send one notice through updateUI, whose
 * untyped pointer has to be read according to the event id.
 */
#include "RobModule/RobModel.h"

#include <string>
#include <utility>

#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"

namespace {

constexpr int kRobEnergyRow = 10038;
constexpr int kAlwaysListedRow = 10095;
constexpr int kRestPriceRow = 10099;
constexpr int kPlunderableRow = 10104;
constexpr int kDefaultRestPrice = 20;
// An empty text for the notices that carry nothing.
char kNoData[] = "";

// Without the row the list is empty, so the loops in initTools have nothing to go through.
std::vector<int> toolSystemList(int rowId) {
    std::vector<int> ids;
    if (const RowData* row = DataManager::getInstance()->searchToolSystemById(rowId)) {
        StringFormat::parseCsvStringVec(row->getStringData("value"), ids);
    } else {
        logMissingRow("RobModel", DATA_TOOL_SYSTEM, rowId, "no tools from it");
    }
    return ids;
}

// The item table's name of the item; a name without a row stays as it was.
void nameFromTable(int itemId, std::string& name) {
    if (const RowData* row =
            rowOrLog(DataManager::getInstance()->searchToolById(itemId), "RobModel", DATA_TOOL, itemId))
        name = row->getStringData("itemName");
}

}  // namespace

// Always-listed tools go in first, then plunderable tools either fill their existing entry or join
// when at least one fragment is owned. With 1 always listed, 1, 2 and 3 plunderable, and a
// fragment owned for 2 alone, the result holds 1 and 2.
void RobModel::initTools() {
    mTools.clear();
    for (int toolId : toolSystemList(kAlwaysListedRow)) mTools.emplace(toolId, std::map<int, int>());
    ToolModel* items = ToolModel::getInstance();
    for (int toolId : toolSystemList(kPlunderableRow)) {
        const RowData* row = DataManager::getInstance()->searchToolById(toolId);
        if (row == nullptr) {
            logMissingRow("RobModel", DATA_TOOL, toolId, "that plunderable tool is skipped");
            continue;
        }
        std::vector<int> fragmentIds;
        StringFormat::parseCsvStringVec(row->getStringData("transNeed"), fragmentIds);
        std::map<int, int> fragments;
        bool anyOwned = false;
        for (int fragmentId : fragmentIds) {
            const int owned = items->searchNumByTemplateId(fragmentId);
            // A fragment id repeated in `transNeed` fails to insert the second time, so it stays a
            // single entry.
            if (fragments.emplace(fragmentId, owned).second && owned > 0) anyOwned = true;
        }
        auto listed = mTools.find(toolId);
        if (listed != mTools.end()) {
            // Fragments with a count of 0 are stored too; checkComposeValid finds a missing
            // fragment by that zero.
            listed->second = std::move(fragments);
        } else if (anyOwned) {
            mTools.emplace(toolId, std::move(fragments));
        }
    }
}

// The reference is to the member itself, and the next call clears and refills it, so iterators
// into it must not be kept.
std::map<int, std::map<int, int>>& RobModel::getTools() {
    initTools();
    return mTools;
}

// The pointer leads into mTools and is dead after the next initTools.
const std::map<int, int>* RobModel::getChips(int toolId) const {
    auto listed = mTools.find(toolId);
    return listed != mTools.end() ? &listed->second : nullptr;
}

// One of each fragment is enough: counts {501: 2, 502: 1} pass, {501: 2, 502: 0} do not.
bool RobModel::checkComposeValid(int toolId) const {
    const std::map<int, int>* fragments = getChips(toolId);
    if (fragments == nullptr) return false;
    for (const auto& fragment : *fragments) {
        if (fragment.second == 0) return false;
    }
    return true;
}

// The id and count are set even without a table row; the texts then keep what the caller had in
// them.
void RobModel::getToolInfo(int toolId, tagRob_Tool_Detail_Info& out) const {
    out.toolId = toolId;
    out.count = ToolModel::getInstance()->searchNumByTemplateId(toolId);
    if (const RowData* row =
            rowOrLog(DataManager::getInstance()->searchToolById(toolId), "RobModel", DATA_TOOL, toolId)) {
        out.itemName = row->getStringData("itemName");
        out.itemInfo = row->getStringData("itemInfo");
    }
}

int RobModel::getRobCostEnergy() const {
    const RowData* row = rowOrLog(DataManager::getInstance()->searchToolSystemById(kRobEnergyRow), "RobModel",
                                  DATA_TOOL_SYSTEM, kRobEnergyRow);
    return row != nullptr ? row->getIntData("value") : 0;
}

int RobModel::getRestCost() const {
    const RowData* row = rowOrLog(DataManager::getInstance()->searchToolSystemById(kRestPriceRow), "RobModel",
                                  DATA_TOOL_SYSTEM, kRestPriceRow);
    return row != nullptr ? row->getIntData("value") : kDefaultRestPrice;
}

void RobModel::updateUI(OBS_PARAM_TYPE_ROB type, void* data) { notifyChange(type, data); }

void RobModel::updateMainInfo(tagRob_Main_Info* info) {
    if (info != nullptr) updateUI(ROB_MAIN_INFO, info);
}

void RobModel::updateEnemy(std::vector<tagROB_PLAYER_INFO>& enemies) {
    // Stored before the notice, so an observer that calls getRobEnemyInfo already gets the new
    // list.
    mEnemies = enemies;
    updateUI(ROB_ENEMY, &enemies);
}

void RobModel::updateRobRecord(std::vector<tagROB_RECORDS_INFO>& records) {
    // Taken by reference, because the notice hands out the caller's records and the names must be
    // in them by then.
    for (tagROB_RECORDS_INFO& record : records) {
        nameFromTable(record.itemId, record.itemName);
    }
    updateUI(ROB_RECORD, &records);
}

void RobModel::onCountDown(int seconds) { updateUI(ROB_COUNT_DOWN, &seconds); }

void RobModel::onComposeResult() { updateUI(ROB_COMPOSE, kNoData); }

void RobModel::updateRobTenResult(tagROB_TEN_RESULT* result) {
    if (result == nullptr) return;
    // The token count is refreshed ahead of the notice, so observers reading getAvoidamount during
    // it see the new amount.
    if (const tagTOOL_INFO* token = ToolModel::getInstance()->GetToolInfoBytemplateId(kPeaceTokenId)) {
        mAvoidamount = token->stack;
    }
    nameFromTable(result->fragId, result->fragName);
    updateUI(ROB_TEN_RESULT, result);
}

void RobModel::updateRobToolsAndChips() { updateUI(ROB_TOOLS_CHIPS, kNoData); }
