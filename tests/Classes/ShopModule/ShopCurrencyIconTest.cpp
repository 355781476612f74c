/*
 * Checks which picture path stands beside a price. A hub kind and an exchange kind each map to a
 * currency icon, and the cost type then decides between the gold picture, the coin picture and the
 * icon handed in by the caller. An empty path is a valid answer.
 */
#include "ShopModule/ShopCurrencyIcon.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ShopCurrencyIcon, EachKindNamesItsOwnCurrencyInBothColumns) {
    struct Case {
        int hubKind;
        int exchangeKind;
        std::string icon;
    };
    const Case cases[] = {
        {4, 1, "Image/UIShopexc/Img/img_icon_rongyu.png"},
        {5, 2, "Image/UIShopexc/Img/img_shilianjifen_icon.png"},
        {6, 5, "Image/UIShopexc/Img/img_shengwaihuobi.png"},
        {7, 7, "Image/UIShopexc/Img/img_huntiandan1.png"},
        {8, 8, "Image/UIShopexc/Img/img_jiuzhuandan1.png"},
        {10, 3, ""},  // the mystery shop and an unknown exchange kind keep the layout's image
        {1, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shopcurrency::forHubKind(c.hubKind), c.icon) << c.hubKind;
        EXPECT_EQ(shopcurrency::forExchangeKind(c.exchangeKind), c.icon) << c.exchangeKind;
    }
}

// Types 1 to 3 are the known range, and 3 returns the caller's path unchanged. The values on
// either side, 0 and 4, give an empty path, not the caller's.
TEST(ShopCurrencyIcon, TheCostTypePicksGoldCoinOrTheOwnCurrency) {
    const std::string own = "own.png";
    EXPECT_EQ(shopcurrency::forCost(1, own), "Image/Icon/global/img_yuanbao.png");
    EXPECT_EQ(shopcurrency::forCost(2, own), "Image/Icon/global/img_yinbi.png");
    EXPECT_EQ(shopcurrency::forCost(3, own), own);
    EXPECT_EQ(shopcurrency::forCost(0, own), "");
    EXPECT_EQ(shopcurrency::forCost(4, own), "");
}

}  // namespace
