#include "widgets/BossWidgets.h"

#include "BossModule/BossModel.h"
#include "BossModule/Screens/BossLayer.h"
#include "MarvellousActive/MarvellousActiveModel.h"
#include "MarvellousActive/Screens/MarvellousActiveScene.h"
#include "Utils/Text/JsonReader.h"

#include <json/value.h>

engine::Node* worldBossWidget() {
    BossLayer* layer = BossLayer::create();
    if (layer == nullptr) return nullptr;
    Json::Value info;
    reply::parse(
        R"({"openflag":1,"seconds":3600,"top3":[{"name":"Blade","totalDam":"9000"},{"name":"Rowan","totalDam":"4200"}],)"
        R"("atkInc":0.1,"CDSeconds":0,"guwuTimes":1,"myOrderNum":3,"myTotalDam":"1500","totalDam":1500,)"
        R"("bossInfo":[{"id":1101,"hp":0,"prop":1,"needLvl":1,"stat":2,"name":"Ogre","killer":"Blade"},)"
        R"({"id":1102,"hp":10000,"prop":2,"needLvl":10,"stat":1,"name":"Drake"},)"
        R"({"id":1103,"hp":40000,"prop":3,"needLvl":20,"stat":0,"name":"Wyrm"},)"
        R"({"id":1104,"hp":80000,"prop":1,"needLvl":30,"stat":0,"name":"Titan"}],"reward":[]})",
        info);
    // As the first reply would.
    BossModel::getInstance()->parseBossMain(info);
    return layer;
}

// No screen of the game opens the best activities' scene: the widget shows it whole.
engine::Node* bestActivitiesWidget() {
    MarvellousActiveScene* scene = MarvellousActiveScene::create();
    if (scene == nullptr) return nullptr;
    Json::Value list;
    reply::parse(R"({"actList":[{"id":4,"time":3725,"flg":1},{"id":3,"time":600,"flg":0},)"
                 R"({"id":2,"time":-1,"flg":0},{"id":1,"time":-1,"flg":0}]})",
                 list);
    MarvellousActiveModel::getInstance()->parseMaInfoData(list);
    return scene;
}
