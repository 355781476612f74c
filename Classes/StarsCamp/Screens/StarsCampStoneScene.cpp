/*
 * Wraps the stone layer and refuses to initialise without it. Each entry plays the sound and music
 * and then starts a guide; init has built the layer by then, so its widgets are in place when the
 * guide begins.
 */
#include "StarsCamp/Screens/StarsCampStoneScene.h"

#include "GuideModule/GuideManager.h"
#include "StarsCamp/Screens/StarsCampStoneLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

namespace {
constexpr int kGuideStones = 10058;
}  // namespace

StarsCampStoneScene* StarsCampStoneScene::create() { return engine::createInitialised(new StarsCampStoneScene()); }

bool StarsCampStoneScene::init() {
    if (!Scene::init()) return false;
    stoneLayer = StarsCampStoneLayer::create();
    if (stoneLayer == nullptr) return false;
    addChild(stoneLayer);
    return true;
}

void StarsCampStoneScene::onEnter() {
    Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    SoundUtils::playSoundMusic("main_1");
    GuideManager::getInstance()->startGuide(kGuideStones);
}
