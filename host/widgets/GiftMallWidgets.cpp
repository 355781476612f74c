/*
 * Builds the gift mall and the arrival pop-up; arrivalGiftNeeds checks the same model list that
 * giftPopWidget takes its gift from.
 */
#include "widgets/GiftMallWidgets.h"

#include "GiftMall/GiftMallModel.h"
#include "GiftMall/Screens/GiftMallLayer.h"
#include "GiftMall/Screens/GiftPopLayer.h"

engine::Node* giftMallWidget() { return GiftMallLayer::create(); }

engine::Node* giftPopWidget() {
    const std::vector<GIFTMALL_INFO_ITEM> gifts = GiftMallModel::getInstance()->getGiftStatuList();
    GiftPopLayer* popup = GiftPopLayer::create();
    // With no gifts the pop-up comes back without data, as front() needs a non-empty list.
    if (popup != nullptr && !gifts.empty()) popup->setData(gifts.front());
    return popup;
}

std::string arrivalGiftNeeds() {
    if (!GiftMallModel::getInstance()->getGiftStatuList().empty()) return "";
    return "the world's arrival gifts (11018) hold none, which the pop-up shows";
}
