/*
 * Turns one exchange entry into an offer and checks that its fields carry over and that the
 * currency picture follows both the shop type and the cost type.
 */
#include "Shopexc/ShopexcGoodsOffer.h"

#include <gtest/gtest.h>

namespace {

TEST(ShopexcGoodsOffer, AnExchangeEntryUsesTheExchangeColumnOfIcons) {
    tagShopexcItemParam entry;
    entry.shopType = 1;
    entry.index = 2;
    entry.id = 1001;
    entry.price = 40;
    entry.costType = 3;
    entry.purchasable = false;
    const GoodsOffer arena = exchangeGoodsOffer(entry);
    EXPECT_EQ(arena.shopKind, 1);
    EXPECT_EQ(arena.index, 2);
    EXPECT_EQ(arena.price, 40);
    EXPECT_FALSE(arena.purchasable);
    // Kind 1 is the arena here, the refining page in the hub.
    EXPECT_EQ(arena.costIcon, "Image/UIShopexc/Img/img_icon_rongyu.png");

    entry.shopType = 5;
    EXPECT_EQ(exchangeGoodsOffer(entry).costIcon, "Image/UIShopexc/Img/img_shengwaihuobi.png");
    // Shop type stays at 5, so the new picture comes from the cost type alone.
    entry.costType = 1;
    EXPECT_EQ(exchangeGoodsOffer(entry).costIcon, "Image/Icon/global/img_yuanbao.png");
}

}  // namespace
