#include "GiftMall/GiftPopModel.h"

#include "GiftMall/GiftPopLayer.h"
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
