/*
 * Makes the recharge and privileges screens through one helper, which loads a sample reply into
 * the shared VipModel before it creates the layer.
 */
#include "widgets/VipWidgets.h"

#include "Utils/Time/LocalTimer.h"
#include "VipModule/Screens/VipLayer.h"
#include "VipModule/VipModel.h"

#include <json/value.h>

namespace vipwidgets {

namespace {

constexpr long kCardDays = 5;

void sampleList() {
    Json::Value list;
    list["vipLevel"] = 1;
    list["vipExp"] = 30;
    list["vipbuy"] = 1;
    list["boxList"].append(0);
    // That is 5 * 86400 + 60 = 432060 seconds ahead; the spare minute keeps the whole days left at
    // 5, not 4, as the clock moves on.
    list["monthcard"] = static_cast<Json::Int64>(LocalTimer::getInstance()->getCurServerTime() + kCardDays * 86400 + 60);
    VipModel::getInstance()->initFromSvr(list);
}

engine::Node* screen(Panel_Type panel) {
    sampleList();
    return VipLayer::create(panel, -1);
}

}  // namespace

engine::Node* recharge() { return screen(Panel_Type_Recharge); }

engine::Node* privileges() { return screen(Panel_Type_Vip); }

}  // namespace vipwidgets
