/*
 * Wraps a StarsSuLayer in a scene, hands it the push flag, fails to initialise when the layer
 * cannot be made, and starts the screen's sound effect and music on each entry.
 */
#include "StarsSuModule/Screens/StarsSUScene.h"

#include "StarsSuModule/Screens/StarsSuLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

StarsSUScene* StarsSUScene::create(bool pushed) { return engine::createInitialised(new StarsSUScene(), pushed); }

bool StarsSUScene::init(bool pushed) {
    if (!Scene::init()) return false;
    mPushed = pushed;
    mLayer = StarsSuLayer::create(pushed);
    if (mLayer == nullptr) return false;
    addChild(mLayer);
    return true;
}

void StarsSUScene::onEnter() {
    Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    SoundUtils::playSoundMusic("main_3");
}
