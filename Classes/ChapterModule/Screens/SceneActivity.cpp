/*
 * Wraps the activity layer in a scene and starts its guide step on every entry, including a return
 * from a scene pushed over it.
 */
#include "ChapterModule/Screens/SceneActivity.h"

#include "ChapterModule/Screens/LayerActivity.h"
#include "GuideModule/GuideManager.h"
#include "engine/CreateHelper.h"

namespace {
constexpr int kGuideEnter = 10015;
}  // namespace

bool SceneActivity::isPushScene = false;

SceneActivity* SceneActivity::create(bool pushed) {
    SceneActivity* scene = engine::createInitialised(new SceneActivity(), pushed);
    // Written only after a successful build, so a failed one leaves the previous scene's flag.
    if (scene != nullptr) isPushScene = pushed;
    return scene;
}

bool SceneActivity::init(bool pushed) {
    if (!Scene::init()) return false;
    mLayer = LayerActivity::create(pushed);
    if (mLayer == nullptr) return false;
    addChild(mLayer);
    return true;
}

void SceneActivity::onEnter() {
    Scene::onEnter();
    GuideManager::getInstance()->startGuide(kGuideEnter);
}
