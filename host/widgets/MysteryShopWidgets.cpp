#include "widgets/MysteryShopWidgets.h"

#include "MysteryShop/MysteryShopModel.h"
#include "MysteryShop/Screens/MysteryShopLayer.h"

engine::Node* mysteryShopWidget() {
    MysteryShopLayer* shop = MysteryShopLayer::create(SHOP_TYPE_MYSTERY);
    if (shop == nullptr) return nullptr;
    // The goods are the dev world's reply; the hour left is what a role login would give.
    MysteryShopModel* store = MysteryShopModel::getInstance();
    store->setDaoTime(3600);
    store->updateUI(SHOP_EVENT_TICK, nullptr);
    return shop;
}
