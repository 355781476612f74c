#pragma once

#include "ShopModule/ShopCurrencyIcon.h"
#include "ShopModule/ShopRecords.h"
#include "Widget/Goods/GoodsOffer.h"

#include <string>

// How the hub and the mystery shop show their entries: the hub column of the currency
// icons, gold and coin enlarged on the general-goods page, refining entries always
// buyable, a click when touched.
inline constexpr GoodsFamily kHubGoodsFamily{true, true, "dianji"};

// What a hub or an exchange entry shows, its own currency drawn with `ownIcon`.
template <class Entry>
GoodsOffer shopGoodsOffer(const Entry& entry, const std::string& ownIcon) {
    GoodsOffer offer;
    offer.shopKind = entry.shopType;
    offer.index = entry.index;
    offer.id = entry.id;
    offer.name = entry.name;
    offer.amount = entry.amount;
    offer.price = entry.price;
    offer.costType = entry.costType;
    offer.purchasable = entry.purchasable;
    offer.costIcon = shopcurrency::forCost(entry.costType, ownIcon);
    return offer;
}

GoodsOffer hubGoodsOffer(const tagShopItemParam& entry);
