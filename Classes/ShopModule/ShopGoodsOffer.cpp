#include "ShopModule/ShopGoodsOffer.h"

#include "ShopModule/ShopCurrencyIcon.h"

GoodsOffer hubGoodsOffer(const tagShopItemParam& entry) {
    GoodsOffer offer;
    offer.shopKind = entry.shopType;
    offer.index = entry.index;
    offer.id = entry.id;
    offer.name = entry.name;
    offer.amount = entry.amount;
    offer.price = entry.price;
    offer.costType = entry.costType;
    offer.purchasable = entry.purchasable;
    offer.costIcon = shopcurrency::forCost(entry.costType, shopcurrency::forHubKind(entry.shopType));
    return offer;
}
