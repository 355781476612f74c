/*
 * Runs the operations screen as a scene of its own: init adds one OperateActLayer, and each entry
 * plays a sound and starts the music.
 */
#include "OperateActivity/Screens/OperateActScene.h"

#include "OperateActivity/Screens/OperateActLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

OperateActScene* OperateActScene::create() { return engine::createInitialised(new OperateActScene()); }

bool OperateActScene::init() {
    if (!engine::Scene::init()) return false;
    mLayer = OperateActLayer::create();
    // The scene still opens, without content, when the layer cannot be made.
    if (mLayer != nullptr) addChild(mLayer);
    return true;
}

void OperateActScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    SoundUtils::playSoundMusic("main_2");
}
