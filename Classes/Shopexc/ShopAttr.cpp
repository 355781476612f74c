/*
 * Prices a refresh from the kind's id and refresh count; a missing price reads 0 but fails the
 * check.
 */
#include "Shopexc/ShopAttr.h"

#include "ShopModule/RefreshPrice.h"

int ShopAttr::getRefreshCost() { return refreshPrice::fromToolSystem(getSysId(), getRefreshTimes()).value_or(0); }

bool ShopAttr::checkRefreshCost() {
    const std::optional<int> price = refreshPrice::fromToolSystem(getSysId(), getRefreshTimes());
    return price && getMoney() >= *price;
}
