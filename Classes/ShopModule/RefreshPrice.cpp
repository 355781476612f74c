/*
 * Finds the price of the next shop refresh from the number already used today. fromToolSystem
 * reads and parses the row's text, then leaves the choice to onLadder.
 */
#include "ShopModule/RefreshPrice.h"

#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Log.h"

#include <algorithm>

namespace refreshPrice {

std::optional<int> onLadder(const std::vector<int>& prices, int usedToday) {
    // An empty list must leave here, since size() - 1 below would wrap around.
    if (prices.empty()) return std::nullopt;
    // For prices 10, 20 and 50, a count of 0 gives 10, 2 gives 50 and 7 is capped to 50; a
    // negative count is treated as 0.
    const size_t step = static_cast<size_t>(std::max(usedToday, 0));
    return prices[std::min(step, prices.size() - 1)];
}

std::optional<int> fromToolSystem(int rowId, int usedToday) {
    const RowData* row = DataManager::getInstance()->getDTToolSystem()->searchDataById(rowId);
    if (row == nullptr) {
        logMissingRow("refresh price", DATA_TOOL_SYSTEM, rowId);
        return std::nullopt;
    }
    std::vector<int> prices;
    StringFormat::parseCsvStringVec(row->getStringData("value"), prices);
    const std::optional<int> price = onLadder(prices, usedToday);
    if (!price) engine::log("refresh price: ToolSystem row %d holds no price", rowId);
    return price;
}

}  // namespace refreshPrice
