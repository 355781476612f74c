#include "widgets/BossWidgets.h"

#include "BossModule/Screens/BossLayer.h"
#include "MarvellousActive/MarvellousActiveModel.h"
#include "MarvellousActive/Screens/MarvellousActiveScene.h"
#include "Utils/Text/JsonReader.h"

#include <json/value.h>

engine::Node* worldBossWidget() { return BossLayer::create(); }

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
