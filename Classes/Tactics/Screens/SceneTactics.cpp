/*
 * Builds the tactics scene around one LayerTactics child and, when the scene enters, starts the
 * music and then the guide step.
 */
#include "Tactics/Screens/SceneTactics.h"

#include "GuideModule/GuideManager.h"
#include "Tactics/Screens/LayerTactics.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

namespace {
constexpr int kGuideEnter = 10051;
}  // namespace

SceneTactics* SceneTactics::create(bool pushed) { return engine::createInitialised(new SceneTactics(), pushed); }

bool SceneTactics::init(bool pushed) {
    if (!Scene::init()) return false;
    m_pLayer = LayerTactics::create(pushed);
    // Without its layer the scene fails to initialise, so layer() is not null after a successful
    // init.
    if (m_pLayer == nullptr) return false;
    addChild(m_pLayer);
    return true;
}

void SceneTactics::onEnter() {
    Scene::onEnter();
    SoundUtils::playSoundMusic("main_1");
    GuideManager::getInstance()->startGuide(kGuideEnter);
}
