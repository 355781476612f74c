/*
 * Wraps one AllPvpLayer and fails to initialise without it; the sound and the guide belong to
 * onEnter, so they run again when a mode pushed on top is closed.
 */
#include "ArenaModule/Screens/AllPvpScene.h"

#include "ArenaModule/Screens/AllPvpLayer.h"
#include "GuideModule/GuideManager.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

AllPvpScene* AllPvpScene::create() { return engine::createInitialised(new AllPvpScene()); }

bool AllPvpScene::init() {
    if (!engine::Scene::init()) return false;
    mLayer = AllPvpLayer::create();
    if (mLayer == nullptr) return false;
    addChild(mLayer);
    return true;
}

void AllPvpScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    GuideManager::getInstance()->startGuide(kGuideId);
}
