/*
 * Builds a scene around one GoldActivityLayer and plays a sound effect each time the scene is
 * entered.
 */
#include "GoldActivity/Screens/GoldActivityScene.h"

#include "GoldActivity/Screens/GoldActivityLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

GoldActivityScene* GoldActivityScene::create() { return engine::createInitialised(new GoldActivityScene()); }

bool GoldActivityScene::init() {
    if (!engine::Scene::init()) return false;
    mLayer = GoldActivityLayer::create();
    // Init fails along with the layer, so an initialised scene has a non-null mLayer.
    if (mLayer == nullptr) return false;
    addChild(mLayer);
    return true;
}

void GoldActivityScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
}
