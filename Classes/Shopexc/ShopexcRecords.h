#pragma once

#include <string>

// The kind of an exchange shop.
enum ShopType {
    SHOP_EXC_PVP = 1,
    SHOP_EXC_TRAIL = 2,
    SHOP_EXC_GROUP = 5,  // known to the screen only
    SHOP_EXC_REFINE_8 = 7,  // paid in "hunTiandan"
    SHOP_EXC_REFINE_9 = 8,  // paid in "jiuZhuandan"
};

// One goods entry of an exchange shop.
struct tagShopexcItemParam {
    int shopType = 0;
    int index = 0;
    int id = -1;  // item template id
    std::string name;
    int amount = 0;
    int price = 0;
    int costType = 0;  // 1 gold, 2 coin, 3 the shop's own currency
    bool purchasable = true;
    int topRank = -1;
    int pos = 0;  // the server's key of the entry
    int costRank = -1;  // the largest arena order that may buy; -1 none

    bool operator==(const int& otherPos) const { return pos == otherPos; }
};
using ShopexcItemParam = tagShopexcItemParam;

// The ids of the exchange store's notices.
enum OBS_PARAM_TYPE_SHOPESC {
    OBS_PARAM_TYPE_SHOPESC_INFO = 0,  // data: int[2], the balance and the refreshes left
    OBS_PARAM_TYPE_SHOPESC_ITEMS = 1,  // data: the store's goods
    OBS_PARAM_TYPE_SHOPESC_SOLD = 2,  // data: the entry
    OBS_PARAM_TYPE_SHOPESC_COUNTDOWN = 3,  // data: int*, the seconds left
};
