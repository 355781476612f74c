#pragma once

// The shop's requests.
class ShopController {
public:
    static constexpr int kFirstShopPage = 10024;

    // The information of the first shop page, with an empty body.
    static void handleFirstShopLayerInfo();
};
