/*
 * Builds a scene around one MyGroupLayer and starts its music on entry; init fails when that layer
 * cannot be made, so the scene never lacks it.
 */
#include "GroupModule/Screens/MyGroupScene.h"

#include "GroupModule/Screens/MyGroupLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

MyGroupScene* MyGroupScene::create() { return engine::createInitialised(new MyGroupScene()); }

bool MyGroupScene::init() {
    if (!engine::Scene::init()) return false;
    mLayer = MyGroupLayer::create();
    if (mLayer == nullptr) return false;
    addChild(mLayer);
    return true;
}

void MyGroupScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundMusic("main_1");
}
