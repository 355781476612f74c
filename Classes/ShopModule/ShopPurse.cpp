/*
 * Reads the balance from MainModel at each call; the int maximum for other types meets any int
 * price.
 */
#include "ShopModule/ShopPurse.h"

#include "MainModule/MainModel.h"

#include <limits>

int heldForCost(int costType, int ownMoney) {
    const MainParam& player = *MainModel::getInstance()->getMainParam();
    switch (costType) {
        case 1: return player.gold;
        case 2: return player.coin;
        case 3: return ownMoney;
        default: return std::numeric_limits<int>::max();
    }
}
