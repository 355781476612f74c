/*
 * Builds a hub entry's offer with its kind's own currency icon.
 */
#include "ShopModule/ShopGoodsOffer.h"

GoodsOffer hubGoodsOffer(const tagShopItemParam& entry) {
    return shopGoodsOffer(entry, shopcurrency::forHubKind(entry.shopType));
}
