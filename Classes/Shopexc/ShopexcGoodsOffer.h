#pragma once

#include "Shopexc/ShopexcRecords.h"
#include "Widget/Goods/GoodsOffer.h"

// How the exchange shops show their entries: the exchange column of the currency icons,
// no enlarged icon, every sold entry marked, no sound on touch.
inline constexpr GoodsFamily kExchangeGoodsFamily{false, false, nullptr};

GoodsOffer exchangeGoodsOffer(const tagShopexcItemParam& entry);
