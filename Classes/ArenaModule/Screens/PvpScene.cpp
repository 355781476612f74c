/*
 * Builds the arena scene around one PvpLayer, hands it the pushed flag, and starts the sound
 * effect and music whenever the scene is entered.
 */
#include "ArenaModule/Screens/PvpScene.h"

#include "ArenaModule/Screens/PvpLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

bool PvpScene::m_isPushScene = false;

PvpScene* PvpScene::create(bool pushed) {
    PvpScene* scene = engine::createInitialised(new PvpScene(), pushed);
    // Stored only after a successful init, so a failed creation keeps the earlier flag.
    if (scene != nullptr) m_isPushScene = pushed;
    return scene;
}

bool PvpScene::init(bool pushed) {
    if (!engine::Scene::init()) return false;
    mPushed = pushed;
    mLayer = PvpLayer::create(pushed);
    if (mLayer == nullptr) return false;
    addChild(mLayer);
    return true;
}

void PvpScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    SoundUtils::playSoundMusic("main_2");
}
