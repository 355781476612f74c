/*
 * Turns the player's items into the sorted material lists of the two tabs and works out what
 * refining them yields. Both lists take the items of one type, cut each stack into piles no larger
 * than its largest stack, and then sort them. The yield comes from matching an item's type and
 * quality against the smelter table, and is then scaled by the amount to give a currency total.
 */
#include "Refinery/RefineryRules.h"

#include "ToolModule/ToolModel.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Tables/TableRows.h"
#include "engine/Log.h"

#include <algorithm>
#include <functional>

namespace refinery {

namespace {

std::vector<REFINERY_NODE> pilesOf(const std::function<bool(const tagTOOL_INFO&)>& offered) {
    std::vector<REFINERY_NODE> piles;
    for (const auto& [id, item] : ToolModel::getInstance()->GetAllToolInfo()) {
        if (!offered(item)) continue;
        const std::vector<REFINERY_NODE> cut = cutIntoPiles(item.templateId, item.stack, item.maxSta);
        piles.insert(piles.end(), cut.begin(), cut.end());
    }
    return piles;
}

int quality(int templateId) {
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchToolById(templateId), "RefineryRules", DATA_TOOL, templateId);
    // -1 ranks an item without a table row ahead of those with a quality of 0 or more.
    return row != nullptr ? row->getIntData("itemQua") : -1;
}

}  // namespace

std::vector<REFINERY_NODE> cutIntoPiles(int templateId, int stack, int maxStack) {
    std::vector<REFINERY_NODE> piles;
    // A server stack of nothing makes no pile.
    if (stack <= 0) return piles;
    if (maxStack < 1) {
        // Cutting by nothing would never end: the stack stays one pile.
        engine::log("refinery: item %d has no largest stack (%d)", templateId, maxStack);
        maxStack = stack;
    }
    int remainder = stack;
    // The strict comparison leaves the last pile to the push after the loop, so it is never empty:
    // with a largest stack of 99, 250 gives 99, 99 and 52, and 198 gives 99 and 99.
    while (maxStack < remainder) {
        piles.push_back({templateId, maxStack, -1});
        remainder -= maxStack;
    }
    piles.push_back({templateId, remainder, -1});
    return piles;
}

std::vector<REFINERY_NODE> baGuaPiles() {
    std::vector<REFINERY_NODE> piles = pilesOf([](const tagTOOL_INFO& item) { return item.itemTyp == kBaGuaItemType; });
    // Each pile's quality is looked up once, before sorting, so the comparator does no table
    // search and a missing row is not logged again at every comparison.
    std::vector<std::pair<int, REFINERY_NODE>> ranked;
    ranked.reserve(piles.size());
    for (const REFINERY_NODE& pile : piles) ranked.emplace_back(quality(pile.nItemId), pile);
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second.nAmount > b.second.nAmount;
    });
    for (size_t i = 0; i < ranked.size(); ++i) piles[i] = ranked[i].second;
    return piles;
}

std::vector<REFINERY_NODE> jiuGongPiles() {
    std::vector<REFINERY_NODE> piles = pilesOf([](const tagTOOL_INFO& item) {
        // Unlike the BaGua list, which keeps items without a table row, this one drops them. The
        // type is tested first, so other items cause no lookup or log.
        return item.itemTyp == kJiuGongItemType && rowOrLog(DataManager::getInstance()->searchToolById(item.templateId),
                                                            "RefineryRules", DATA_TOOL, item.templateId) != nullptr;
    });
    std::sort(piles.begin(), piles.end(),
              [](const REFINERY_NODE& a, const REFINERY_NODE& b) { return a.nAmount > b.nAmount; });
    return piles;
}

std::optional<int> unitYield(int templateId) {
    DataManager* data = DataManager::getInstance();
    const RowData* item = rowOrLog(data->searchToolById(templateId), "RefineryRules", DATA_TOOL, templateId);
    // No value means the item itself is unknown; 0 means it is known but no smelter row pays for
    // it.
    if (item == nullptr) return std::nullopt;
    const int type = item->getIntData("itemTyp");
    const int itemQuality = item->getIntData("itemQua");
    for (auto& [id, row] : data->getSmelter()->getTableData()) {
        if (row.getIntData("itemTyp") != type || row.getIntData("itemQua") != itemQuality) continue;
        switch (row.getIntData("type")) {
            case 1: return row.getIntData("hunTiandan");
            case 2: return row.getIntData("jiuZhuandan");
            default: return 0;
        }
    }
    return 0;
}

std::optional<int> danCountAfter(int total, int templateId, bool add, int amount) {
    const std::optional<int> yield = unitYield(templateId);
    if (!yield) return std::nullopt;
    // Widened before multiplying, since a yield of 3,000,000 times 1,000 units already exceeds a
    // 32-bit int. With a total of 100, a yield of 5 and 3 units, adding gives 115 and removing
    // gives 85.
    const long long change = static_cast<long long>(*yield) * amount;
    return saturatedInt(add ? total + change : total - change);
}

}  // namespace refinery
