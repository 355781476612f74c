/*
 * Hosts a single BossLayer: init makes and attaches it, failing when the layer cannot be made, and
 * each entry to the scene starts the music.
 */
#include "BossModule/Screens/BossScene.h"

#include "BossModule/Screens/BossLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

BossScene* BossScene::create() { return engine::createInitialised(new BossScene()); }

bool BossScene::init() {
    if (!engine::Scene::init()) return false;
    m_layer = BossLayer::create();
    if (m_layer == nullptr) return false;
    addChild(m_layer);
    return true;
}

void BossScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundMusic("main_1");
}
