/*
 * Hosts the single-camp layer: init fails as a whole when that layer is not made, so an
 * initialised scene has one, and each entry plays the sound and music anew.
 */
#include "StarsCamp/Screens/StarsCampSceneOne.h"

#include "StarsCamp/Screens/StarsCampLayerOne.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

StarsCampSceneOne* StarsCampSceneOne::create() { return engine::createInitialised(new StarsCampSceneOne()); }

bool StarsCampSceneOne::init() {
    if (!Scene::init()) return false;
    mLayer = StarsCampLayerOne::create();
    if (mLayer == nullptr) return false;
    addChild(mLayer);
    return true;
}

void StarsCampSceneOne::onEnter() {
    Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    SoundUtils::playSoundMusic("main_1");
}
