#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The shop state the main city reads: whether the shop's red dot is due (a free refresh is
// available), false until the shop's own replies say so.
class ShopModel : public Observable, public SingleInstance<ShopModel> {
public:
    static constexpr int kFreeRefresh = 10087;

    bool getIsShowFlag() const { return mIsShowFlag; }

private:
    friend class SingleInstance<ShopModel>;
    ShopModel() = default;

    bool mIsShowFlag = false;
};
