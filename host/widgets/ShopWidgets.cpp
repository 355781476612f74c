/*
 * Builds three shop screens, of which only the draw screen is given data here: its prices are
 * loaded and the model's result list is filled before the layer is created.
 */
#include "widgets/ShopWidgets.h"

#include "ShopModule/Screens/LayerShopexc.h"
#include "ShopModule/Screens/ShopChouLayer.h"
#include "ShopModule/Screens/ShopLayer.h"
#include "ShopModule/ShopController.h"
#include "ShopModule/ShopModel.h"

#include <vector>

engine::Node* shopHubWidget() { return ShopLayer::create(SHOP_TYPE_ZAHUO, true); }

engine::Node* shopDrawWidget() {
    // The draw prices come from the tables, as the shop loads them before a draw.
    ShopController::getInstance()->loadLocalCuilianInfo();
    // This is the model's own list, so clearing it keeps a second call at ten results instead of
    // twenty.
    std::vector<tagChouItemParam>& drawn = ShopModel::getInstance()->getChouResults();
    drawn.clear();
    const int ids[] = {1001, 1002, 7001, 7002, 1001, 7003, 7004, 1002, 10052, 7005};
    // The last field cycles through 1, 2 and 3: i = 4 stores id 1001 with 2.
    for (int i = 0; i < 10; ++i) drawn.push_back(tagChouItemParam{i, ids[i], "", i % 3 + 1});
    return ShopChouLayer::create(static_cast<CHOU_TYPE>(SHOP_EVENT_CHOU_TEN));
}

engine::Node* shopExchangeWidget() { return LayerShopexc::create(SHOP_EXC_REFINE_8); }
