#include "widgets/ShopWidgets.h"

#include "ShopModule/Screens/LayerShopexc.h"
#include "ShopModule/Screens/ShopChouLayer.h"
#include "ShopModule/Screens/ShopLayer.h"
#include "ShopModule/ShopModel.h"
#include "Shopexc/ShopexcModel.h"

#include <vector>

namespace {

tagShopexcItemParam sampleGoods(int index, int id, int price, bool purchasable) {
    tagShopexcItemParam entry;
    entry.shopType = SHOP_EXC_REFINE_8;
    entry.index = index;
    entry.id = id;
    entry.amount = 1;
    entry.price = price;
    entry.costType = 3;
    entry.purchasable = purchasable;
    entry.pos = index + 1;
    return entry;
}

tagShopItemParam sampleHubGoods(int index, int id, int costType, int price) {
    tagShopItemParam entry;
    entry.shopType = SHOP_TYPE_ZAHUO;
    entry.index = index;
    entry.id = id;
    entry.amount = 1;
    entry.price = price;
    entry.costType = costType;
    entry.pos = index + 1;
    return entry;
}

}  // namespace

engine::Node* shopHubWidget() {
    ShopLayer* hub = ShopLayer::create(SHOP_TYPE_ZAHUO, true);
    if (hub == nullptr) return nullptr;
    // The widget has no server: the first page's notice opens the goods page on the next
    // frame, and the goods come a moment later, as their reply would.
    ShopModel* store = ShopModel::getInstance();
    store->updateFirstShopInfo();
    hub->scheduleOnce(
        [](float) {
            ShopModel* goods = ShopModel::getInstance();
            goods->updateAllItems({sampleHubGoods(0, 1001, 2, 500), sampleHubGoods(1, 1002, 1, 20),
                                   sampleHubGoods(2, 7001, 1, 80), sampleHubGoods(3, 7002, 2, 900),
                                   sampleHubGoods(4, 10052, 1, 60)});
            goods->updatePublicInfo();
        },
        0.1f, "sample goods");
    return hub;
}

engine::Node* shopDrawWidget() {
    std::vector<tagChouItemParam>& drawn = ShopModel::getInstance()->getChouResults();
    drawn.clear();
    const int ids[] = {1001, 1002, 7001, 7002, 1001, 7003, 7004, 1002, 10052, 7005};
    for (int i = 0; i < 10; ++i) drawn.push_back(tagChouItemParam{i, ids[i], "", i % 3 + 1});
    return ShopChouLayer::create(static_cast<CHOU_TYPE>(SHOP_EVENT_CHOU_TEN));
}

engine::Node* shopExchangeWidget() {
    LayerShopexc* shop = LayerShopexc::create(SHOP_EXC_REFINE_8);
    if (shop == nullptr) return nullptr;
    // The widget has no server: the store is filled as the first reply would.
    ShopexcModel* store = ShopexcModel::getInstance();
    store->updateAllItems({sampleGoods(0, 1001, 12, true), sampleGoods(1, 7001, 40, false)});
    store->setMoney(30);
    store->updatePublicInfo();
    return shop;
}
