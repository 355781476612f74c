#pragma once

#include "GiftMall/GiftMallModel.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <vector>

// The gift offers other features' replies carry: each one opens a pop-up window at once.
// It also applies a purchase made from a window and tells the windows (id 11019).
class GiftPopModel : public Observable, public SingleInstance<GiftPopModel> {
public:
    // Above everything else on the running scene.
    static constexpr int kWindowZOrder = 2147483647;

    // A reply's "data": its "packageStatus" entries replace the offers, one window each.
    void parseGiftPopData(const Json::Value& data);

    const std::vector<GIFTMALL_INFO_ITEM>& getOffers() const { return mOffers; }
    // The purchase reply's "data": its "changeInfo" goes to the items, heroes and player record.
    void parseGiftMallBuy(const Json::Value& data);

private:
    friend class SingleInstance<GiftPopModel>;
    GiftPopModel() = default;

    std::vector<GIFTMALL_INFO_ITEM> mOffers;
};
