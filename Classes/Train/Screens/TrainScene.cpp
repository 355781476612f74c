#include "Train/Screens/TrainScene.h"

#include "Train/Screens/TrainLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

TrainScene* TrainScene::create(bool isPush, int heroTemplateId) {
    return engine::createInitialised(new TrainScene(), isPush, heroTemplateId);
}

bool TrainScene::init(bool isPush, int heroTemplateId) {
    if (!engine::Scene::init()) return false;
    mPushed = isPush;
    mTemplateId = heroTemplateId;
    mLayer = TrainLayer::create(isPush, heroTemplateId);
    if (mLayer != nullptr) addChild(mLayer);
    return true;
}

void TrainScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundMusic("main_1");
}
