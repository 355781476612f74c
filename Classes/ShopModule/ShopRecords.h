#pragma once

#include <string>

// The kind of the shop hub and the mystery shop, also sent as "storeTyp".
enum SHOP_TYPE {
    SHOP_TYPE_BOX = 0,      // the hub on its treasure-box panel only
    SHOP_TYPE_CUILIAN = 1,  // the refining shop, built on the device
    SHOP_TYPE_NONE = 2,
    SHOP_TYPE_ZAHUO = 3,  // general goods
    SHOP_TYPE_PVP = 4,
    SHOP_TYPE_TRAIL = 5,
    SHOP_TYPE_GROUP = 6,
    SHOP_TYPE_MYSTERY = 10,
};

// One goods entry of the hub or the mystery shop.
struct tagShopItemParam {
    SHOP_TYPE shopType = SHOP_TYPE_BOX;
    int index = 0;
    int id = -1;  // item template id
    std::string name;
    int amount = 0;
    int price = 0;
    int costType = 0;  // 1 gold, 2 coin, 3 the kind's own currency
    bool purchasable = true;
    int buyLimit = -1;  // -1: no limit
    int bought = 0;
    int pos = 0;  // the server's key of the entry

    bool operator==(int otherPos) const { return pos == otherPos; }
};

// One entry of the draw pool or of a draw result.
struct tagChouItemParam {
    int index = 0;
    int id = -1;
    std::string name;
    int amount = 0;
};

// 32 bits: the draw screen also takes the store's draw notices (5 and 6) as its kind.
enum CHOU_TYPE : int { CHOU_TYPE_ONE = 0, CHOU_TYPE_TEN = 1 };

// The ids of the hub store's notices.
enum SHOP_EVENT_TYEP {
    SHOP_EVENT_PUBLIC_INFO = 0,  // data: int[2], the kind's currency and the refreshes left
    SHOP_EVENT_ALL_ITEMS = 1,
    SHOP_EVENT_ITEM_SOLD = 2,  // data: the entry
    SHOP_EVENT_TICK = 3,
    SHOP_EVENT_FIRST_INFO = 4,
    SHOP_EVENT_CHOU_ONE = 5,
    SHOP_EVENT_CHOU_TEN = 6,
    SHOP_EVENT_CUILIAN_LIST = 7,
    SHOP_EVENT_CUILIAN_MONEY = 8,
    SHOP_EVENT_CHOU_REFUSED = 9,  // a draw the server refused: the draw buttons work again
};
