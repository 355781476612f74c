#pragma once

#include "ShopModule/ShopRecords.h"
#include "Widget/Goods/GoodsOffer.h"

// How the hub and the mystery shop show their entries: the hub column of the currency
// icons, gold and coin enlarged on the general-goods page, refining entries always
// buyable, a click when touched.
inline constexpr GoodsFamily kHubGoodsFamily{true, true, "dianji"};

GoodsOffer hubGoodsOffer(const tagShopItemParam& entry);
