#include "Shopexc/ShopexcGoodsOffer.h"

#include "ShopModule/ShopCurrencyIcon.h"

GoodsOffer exchangeGoodsOffer(const tagShopexcItemParam& entry) {
    GoodsOffer offer;
    offer.shopKind = entry.shopType;
    offer.index = entry.index;
    offer.id = entry.id;
    offer.name = entry.name;
    offer.amount = entry.amount;
    offer.price = entry.price;
    offer.costType = entry.costType;
    offer.purchasable = entry.purchasable;
    offer.costIcon = shopcurrency::forCost(entry.costType, shopcurrency::forExchangeKind(entry.shopType));
    return offer;
}
