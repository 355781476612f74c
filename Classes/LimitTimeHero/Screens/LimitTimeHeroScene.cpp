/*
 * Puts one event layer into a scene: init fails without the layer and otherwise keeps it for
 * getLayer, and each entry to the scene starts its music.
 */
#include "LimitTimeHero/Screens/LimitTimeHeroScene.h"

#include "LimitTimeHero/Screens/LimitTimeHeroLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

LimitTimeHeroScene* LimitTimeHeroScene::create() { return engine::createInitialised(new LimitTimeHeroScene()); }

bool LimitTimeHeroScene::init() {
    if (!engine::Scene::init()) return false;
    mLayer = LimitTimeHeroLayer::create();
    if (mLayer == nullptr) return false;
    addChild(mLayer);
    return true;
}

void LimitTimeHeroScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundMusic("main_1");
}
