/*
 * Builds an entry's offer using the currency of its own kind.
 */
#include "Shopexc/ShopexcGoodsOffer.h"

#include "ShopModule/ShopGoodsOffer.h"

GoodsOffer exchangeGoodsOffer(const tagShopexcItemParam& entry) {
    return shopGoodsOffer(entry, shopcurrency::forExchangeKind(entry.shopType));
}
