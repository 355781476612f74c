#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The exchange shops' store: its notices carry kInfo (money and refresh count), kItemList
// (the whole item list), kBought (one item bought) or kCountdown (a tick of the refresh
// countdown).
class ShopexcModel : public Observable, public SingleInstance<ShopexcModel> {
public:
    static constexpr int kInfo = 0;
    static constexpr int kItemList = 1;
    static constexpr int kBought = 2;
    static constexpr int kCountdown = 3;

private:
    friend class SingleInstance<ShopexcModel>;
    ShopexcModel() = default;
};
