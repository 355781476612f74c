#include "widgets/MysteryShopWidgets.h"

#include "MysteryShop/MysteryShopModel.h"
#include "MysteryShop/Screens/MysteryShopLayer.h"

#include <vector>

namespace {

tagShopItemParam sampleGoods(int index, int id, int costType, int price, bool purchasable) {
    tagShopItemParam entry;
    entry.shopType = SHOP_TYPE_MYSTERY;
    entry.index = index;
    entry.id = id;
    entry.amount = 1;
    entry.price = price;
    entry.costType = costType;
    entry.buyLimit = 1;
    entry.purchasable = purchasable;
    entry.pos = index + 1;
    return entry;
}

}  // namespace

engine::Node* mysteryShopWidget() {
    MysteryShopLayer* shop = MysteryShopLayer::create(SHOP_TYPE_MYSTERY);
    if (shop == nullptr) return nullptr;
    // The widget has no server: the store is filled as the first reply would.
    MysteryShopModel* store = MysteryShopModel::getInstance();
    store->updateAllItems({sampleGoods(0, 7001, 2, 100, true), sampleGoods(1, 1001, 1, 20, true),
                           sampleGoods(2, 7002, 2, 300, false), sampleGoods(3, 1002, 3, 50, true),
                           sampleGoods(4, 7003, 2, 400, true)});
    store->setDaoTime(3600);
    store->updatePublicInfo();
    store->updateUI(SHOP_EVENT_TICK, nullptr);
    return shop;
}
