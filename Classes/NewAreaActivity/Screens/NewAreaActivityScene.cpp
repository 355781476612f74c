/*
 * Wraps the activity layer in a scene; init() fails when the layer cannot be made, so after a
 * success getLayer() is not null.
 */
#include "NewAreaActivity/Screens/NewAreaActivityScene.h"

#include "NewAreaActivity/Screens/NewAreaActivityLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

NewAreaActivityScene* NewAreaActivityScene::create() { return engine::createInitialised(new NewAreaActivityScene()); }

bool NewAreaActivityScene::init() {
    if (!engine::Scene::init()) return false;
    mLayer = NewAreaActivityLayer::create();
    if (mLayer == nullptr) return false;
    addChild(mLayer);
    return true;
}

void NewAreaActivityScene::onEnter() {
    engine::Scene::onEnter();
    // Started on entering, so building the scene alone plays nothing.
    SoundUtils::playSoundMusic("main_1");
}
