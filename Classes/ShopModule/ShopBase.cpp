/*
 * Prices the next refresh from the table row and the refreshes made: row -1 costs 0, while a
 * missing ladder reads as 0 but fails checkRefreshCost.
 */
#include "ShopModule/ShopBase.h"

#include "MainModule/MainModel.h"
#include "ShopModule/RefreshPrice.h"

std::optional<int> ShopBase::nextRefreshPrice() {
    const int row = getSysId();
    if (row == -1) return 0;
    return refreshPrice::fromToolSystem(row, getRefreshTimes());
}

int ShopBase::getRefreshCost() { return nextRefreshPrice().value_or(0); }

bool ShopBase::checkRefreshCost() {
    const std::optional<int> price = nextRefreshPrice();
    return price && *price <= MainModel::getInstance()->getMainParam()->gold;
}
