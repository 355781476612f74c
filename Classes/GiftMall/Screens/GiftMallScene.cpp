/*
 * Builds a scene around one GiftMallLayer and starts its sound effect and music on entry; if the
 * layer cannot be made, the scene still opens and getLayer() returns null.
 */
#include "GiftMall/Screens/GiftMallScene.h"

#include "GiftMall/Screens/GiftMallLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

GiftMallScene* GiftMallScene::create() { return engine::createInitialised(new GiftMallScene()); }

bool GiftMallScene::init() {
    if (!engine::Scene::init()) return false;
    mLayer = GiftMallLayer::create();
    if (mLayer != nullptr) addChild(mLayer);
    return true;
}

void GiftMallScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    SoundUtils::playSoundMusic("main_2");
}
