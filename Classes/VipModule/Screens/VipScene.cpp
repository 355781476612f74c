/*
 * Builds the scene around a single VipLayer, which gets the panel and level, and starts the music
 * track whenever the scene is entered.
 */
#include "VipModule/Screens/VipScene.h"

#include "Utils/Device/SoundUtils.h"
#include "VipModule/Screens/VipLayer.h"
#include "engine/CreateHelper.h"

VipScene* VipScene::createScene(Panel_Type panel, int vipLevel) {
    return engine::createInitialised(new VipScene(), panel, vipLevel);
}

bool VipScene::init(Panel_Type panel, int vipLevel) {
    if (!engine::Scene::init()) return false;
    mPanel = panel;
    mVipLevel = vipLevel;
    mLayer = VipLayer::create(panel, vipLevel);
    // Without its layer the scene fails to initialise rather than open empty.
    if (!mLayer) return false;
    addChild(mLayer);
    return true;
}

void VipScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundMusic("main_1");
}
