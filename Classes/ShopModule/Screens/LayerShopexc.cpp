#include "ShopModule/Screens/LayerShopexc.h"

#include "engine/CreateHelper.h"

LayerShopexc* LayerShopexc::create(int kind) {
    if (kind != kFirstRefineryShop && kind != kSecondRefineryShop) return nullptr;
    return engine::createInitialised(new LayerShopexc(kind));
}
