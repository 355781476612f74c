/*
 * Wraps a LoveLayer in a scene and plays the screen's sound effect and music whenever the scene is
 * entered.
 */
#include "LoveModule/Screens/LoveScene.h"

#include "LoveModule/Screens/LoveLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

LoveScene* LoveScene::create(bool pushed) { return engine::createInitialised(new LoveScene(), pushed); }

bool LoveScene::init(bool pushed) {
    if (!Scene::init()) return false;
    mPushed = pushed;
    mLayer = LoveLayer::create(pushed);
    // Without its layer init fails, so layer() is non-null after success.
    if (mLayer == nullptr) return false;
    addChild(mLayer);
    return true;
}

void LoveScene::onEnter() {
    Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    SoundUtils::playSoundMusic("main_3");
}
