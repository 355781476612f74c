/*
 * Builds shop entries by hand and checks the offer made from them: plain fields are carried over
 * as they are, while the cost icon depends on shop kind and cost type together.
 */
#include "ShopModule/ShopGoodsOffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

tagShopItemParam entry(SHOP_TYPE kind, int costType) {
    tagShopItemParam made;
    made.shopType = kind;
    made.index = 6;
    made.id = 1001;
    made.name = "Potion";
    made.amount = 3;
    made.price = 250;
    made.costType = costType;
    made.purchasable = false;
    return made;
}

TEST(ShopGoodsOffer, AHubEntryCarriesItsFieldsAndTheIconOfWhatItCosts) {
    const GoodsOffer arena = hubGoodsOffer(entry(SHOP_TYPE_PVP, 3));
    EXPECT_EQ(arena.shopKind, 4);
    EXPECT_EQ(arena.index, 6);
    EXPECT_EQ(arena.id, 1001);
    EXPECT_EQ(arena.name, "Potion");
    EXPECT_EQ(arena.amount, 3);
    EXPECT_EQ(arena.price, 250);
    EXPECT_FALSE(arena.purchasable);
    EXPECT_EQ(arena.costIcon, "Image/UIShopexc/Img/img_icon_rongyu.png");

    // Cost type 2 selects the coin picture, so the icon of the shop kind plays no part here.
    EXPECT_EQ(hubGoodsOffer(entry(SHOP_TYPE_ZAHUO, 2)).costIcon, "Image/Icon/global/img_yinbi.png");
    // The mystery shop's own currency keeps the layout's picture.
    EXPECT_EQ(hubGoodsOffer(entry(SHOP_TYPE_MYSTERY, 3)).costIcon, "");
}

}  // namespace
