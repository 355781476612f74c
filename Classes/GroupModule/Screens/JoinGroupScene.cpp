/*
 * Builds the scene around a single JoinGroupLayer, failing to initialise when that layer cannot be
 * made, and asks for the main_1 music on every entry.
 */
#include "GroupModule/Screens/JoinGroupScene.h"

#include "GroupModule/Screens/JoinGroupLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

JoinGroupScene* JoinGroupScene::create() { return engine::createInitialised(new JoinGroupScene()); }

bool JoinGroupScene::init() {
    if (!engine::Scene::init()) return false;
    mLayer = JoinGroupLayer::create();
    if (mLayer == nullptr) return false;
    addChild(mLayer);
    return true;
}

void JoinGroupScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundMusic("main_1");
}
