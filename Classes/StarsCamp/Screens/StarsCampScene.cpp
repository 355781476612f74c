/*
 * Holds the camp overview layer as its child and fails init when the layer cannot be made; each
 * entry plays a sound effect and then starts the main music.
 */
#include "StarsCamp/Screens/StarsCampScene.h"

#include "StarsCamp/Screens/StarsCampLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

StarsCampScene* StarsCampScene::create() { return engine::createInitialised(new StarsCampScene()); }

bool StarsCampScene::init() {
    if (!Scene::init()) return false;
    mLayer = StarsCampLayer::create();
    if (mLayer == nullptr) return false;
    addChild(mLayer);
    return true;
}

void StarsCampScene::onEnter() {
    Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    SoundUtils::playSoundMusic("main_1");
}
