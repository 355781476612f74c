#include "widgets/LimitHeroWidgets.h"

#include "LimitTimeHero/LimitTimeHeroModel.h"
#include "LimitTimeHero/Screens/LimitShopChouLayer.h"
#include "LimitTimeHero/Screens/LimitShowBoxLayer.h"
#include "LimitTimeHero/Screens/LimitTakeCardLayer.h"
#include "LimitTimeHero/Screens/LimitTimeHeroLayer.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Time/LocalTimer.h"

#include <json/value.h>

#include <string>

namespace {

// As the event list would, for an event of `type` drawing from an hour ago for a day.
void sampleEvent(int type) {
    const long long now = LocalTimer::getInstance()->getCurServerTime();
    Json::Value list;
    reply::parse(R"({"ActiveInfoList":[{"id":1,"name":"Blade days","type":)" + std::to_string(type) +
                     R"(,"heroId":41001,"openTime":)" + std::to_string(now - 3600) + R"(,"overTime":)" +
                     std::to_string(now + 86400) +
                     R"(,"showTime":86400,"timeTyp":3,"point":"100|200|300",)"
                     R"("pointReward":"11001,50;1001,2|1002,1|4101,5;1001,3;11002,500",)"
                     R"("mailInfoList":[{"id":1,"activity":1,"rank":"1|3","rankReward":"11001;500|4101;10"},)"
                     R"({"id":2,"activity":1,"rank":"4|10","rankReward":"11001;200"}]}]})",
                 list);
    LimitTimeHeroModel* model = LimitTimeHeroModel::getInstance();
    model->initActInfoFromSvr(list);
    Json::Value main;
    reply::parse(R"({"isFree":1,"myTopId":4,"myScore":150,"rewardList":[0],"topInfo":[)"
                 R"({"topId":1,"nickName":"Rowan","score":900},{"topId":2,"nickName":"Mira","score":420},)"
                 R"({"topId":3,"nickName":"Birch","score":300},{"topId":4,"nickName":"Ann","score":150}]})",
                 main);
    model->initMainInfoFromSvr(main);
}

// As a ten-draw reply would: the hero among items.
void sampleDraw(int type) {
    sampleEvent(type);
    Json::Value result;
    reply::parse(R"({"isFree":0,"newItemList":[{"id":41001,"amount":1,"count2":0},{"id":1001,"amount":2},)"
                 R"({"id":1002,"amount":1},{"id":4101,"amount":5},{"id":1001,"amount":1},{"id":1002,"amount":3},)"
                 R"({"id":4101,"amount":2},{"id":1001,"amount":4},{"id":1002,"amount":2},{"id":4101,"amount":1}]})",
                 result);
    LimitTimeHeroModel* model = LimitTimeHeroModel::getInstance();
    if (type == ACT_TYPE_HERO) {
        model->setTakeCardData(result, std::nullopt);
    } else {
        model->setOpenBoxData(result, std::nullopt);
    }
}

}  // namespace

engine::Node* limitedHeroWidget() {
    LimitTimeHeroLayer* layer = LimitTimeHeroLayer::create();
    if (layer == nullptr) return nullptr;
    sampleEvent(ACT_TYPE_HERO);
    // Shown as the main info's arrival would show it, once the layer is on the stage.
    layer->scheduleOnce([](float) { LimitTimeHeroModel::getInstance()->notifyChange(LIMIT_HERO_EVENT_MAIN_INFO); },
                        0.0f, "limited-hero::sample");
    return layer;
}

engine::Node* limitedHeroCardsWidget() {
    sampleDraw(ACT_TYPE_HERO);
    return LimitTakeCardLayer::create(CHOU_KA_TEN);
}

engine::Node* limitedHeroBoxesWidget() {
    sampleDraw(ACT_TYPE_BOX);
    return LimitShopChouLayer::create(CHOU_KA_TEN);
}

engine::Node* limitedHeroBoxPreviewWidget() {
    sampleEvent(ACT_TYPE_HERO);
    return LimitShowBoxLayer::create(2);
}
