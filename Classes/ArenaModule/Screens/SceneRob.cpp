#include "ArenaModule/Screens/SceneRob.h"

#include "ArenaModule/Screens/LayerRob.h"
#include "GuideModule/GuideManager.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

SceneRob* SceneRob::create(bool pushed) { return engine::createInitialised(new SceneRob(), pushed); }

bool SceneRob::init(bool pushed) {
    if (!engine::Scene::init()) return false;
    mPushed = pushed;
    // Without its layout the screen is an empty scene the player can still leave.
    mLayer = LayerRob::create(pushed);
    if (mLayer != nullptr) addChild(mLayer);
    return true;
}

void SceneRob::onEnter() {
    engine::Scene::onEnter();
    GuideManager::getInstance()->startGuide(10030);
    SoundUtils::playSoundEffect("quanping");
}
