/*
 * Hosts the refinery layer in a scene of its own; init builds the layer with the same pushed flag,
 * and onEnter starts the sounds and the guide.
 */
#include "Refinery/Screens/RefineryScene.h"

#include "GuideModule/GuideManager.h"
#include "Refinery/Screens/RefineryLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

namespace {
constexpr int kRefineryGuide = 10025;
}

RefineryScene* RefineryScene::create(bool pushed) { return engine::createInitialised(new RefineryScene(), pushed); }

bool RefineryScene::init(bool pushed) {
    if (!engine::Scene::init()) return false;
    mPushed = pushed;
    m_pLayer = RefineryLayer::create(pushed);
    // The scene is still created when the layer is not, and getLayer then gives null.
    if (m_pLayer != nullptr) addChild(m_pLayer);
    return true;
}

void RefineryScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    SoundUtils::playSoundMusic("main_2");
    GuideManager::getInstance()->startGuide(kRefineryGuide);
}
