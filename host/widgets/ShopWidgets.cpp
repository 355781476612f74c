#include "widgets/ShopWidgets.h"

#include "ShopModule/Screens/LayerShopexc.h"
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

}  // namespace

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
