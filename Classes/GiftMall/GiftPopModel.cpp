#include "GiftMall/GiftPopModel.h"

#include "GiftMall/GiftPopController.h"
#include "GiftMall/Screens/GiftPopLayer.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Director.h"
#include "engine/Scene.h"

void GiftPopModel::parseGiftPopData(const Json::Value& data) {
    mOffers.clear();
    for (const Json::Value& entry : reply::array(data, "packageStatus")) {
        mOffers.push_back(GIFTMALL_INFO_ITEM::fromStatus(entry));
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return;
    for (const GIFTMALL_INFO_ITEM& offer : mOffers) {
        GiftPopLayer* window = GiftPopLayer::create();
        if (window == nullptr) continue;
        window->setData(offer);
        scene->addChild(window, kWindowZOrder);
    }
}

void GiftPopModel::parseGiftMallBuy(const Json::Value& data) {
    const Json::Value& change = reply::object(data, "changeInfo");
    std::vector<tagTOOL_New_INFO> gained;
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, &gained);
    std::vector<CHABGE_PRIZE_ITEM> changes;
    for (const tagTOOL_New_INFO& item : gained) changes.push_back({item.templateId, item.count});
    HeroModel::getInstance()->updateData(reply::array(change, "petList"));
    MainModel::getInstance()->updateData(change, &changes);
    notifyChange(GiftPopController::kBuy);
}
