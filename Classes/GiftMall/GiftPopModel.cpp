/*
 * Keeps the offers that arrive inside other features' replies, and spreads a purchase's changes
 * over the item, hero and player stores. The stores are updated before the notice goes out, so a
 * window that reacts to it reads the state after the purchase.
 */
#include "GiftMall/GiftPopModel.h"

#include "GiftMall/GiftPopController.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Director.h"

void GiftPopModel::parseGiftPopData(const Json::Value& data) {
    mOffers.clear();
    for (const Json::Value& entry : reply::array(data, "packageStatus")) {
        mOffers.push_back(GIFTMALL_INFO_ITEM::fromStatus(entry));
    }
    // No window is made without a scene to show it over.
    if (engine::Director::getInstance()->getRunningScene() == nullptr) return;
    for (const GIFTMALL_INFO_ITEM& offer : mOffers) routes::giftPopup.open(kWindowZOrder, offer);
}

void GiftPopModel::parseGiftMallBuy(const Json::Value& data) {
    const Json::Value& change = reply::object(data, "changeInfo");
    std::vector<tagTOOL_New_INFO> gained;
    // The item store reports what was gained through its last argument; the player store then
    // takes it as id and amount pairs.
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, &gained);
    std::vector<CHABGE_PRIZE_ITEM> changes;
    for (const tagTOOL_New_INFO& item : gained) changes.push_back({item.templateId, item.count});
    HeroModel::getInstance()->updateData(reply::array(change, "petList"));
    MainModel::getInstance()->updateData(change, &changes);
    notifyChange(GiftPopController::kBuy);
}
