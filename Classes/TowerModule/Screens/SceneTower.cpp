/*
 * Creates the scene with its hub for the requested tab, and starts the music and the guide on each
 * entry.
 */
#include "TowerModule/Screens/SceneTower.h"

#include "GuideModule/GuideManager.h"
#include "TowerModule/Screens/LayerTowerMain.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

namespace {

constexpr int kGuideTower = 10019;

}  // namespace

SceneTower* SceneTower::create(int tab, bool pushed) {
    // Set before init runs, because initUI hands the hub this shared flag and not the member.
    mIsPushScene() = pushed;
    return engine::createInitialised(new SceneTower(tab, pushed), static_cast<TOWER_TYPE>(tab));
}

bool SceneTower::init(TOWER_TYPE type) {
    if (!Scene::init()) return false;
    initUI(type);
    return true;
}

void SceneTower::initUI(TOWER_TYPE type) {
    m_pLayerMain = LayerTowerMain::create(type, mIsPushScene());
    if (m_pLayerMain != nullptr) addChild(m_pLayerMain);
}

void SceneTower::onEnter() {
    Scene::onEnter();
    SoundUtils::playSoundMusic("main_2");
    GuideManager::getInstance()->startGuide(kGuideTower);
}
