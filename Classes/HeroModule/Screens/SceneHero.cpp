/*
 * Hosts the hero screen layer as a scene, opens it on the given hero, and destroys the shared
 * armature and layout reader instances on leaving.
 */
#include "HeroModule/Screens/SceneHero.h"

#include "HeroModule/Screens/LayerHero.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/LayoutReader.h"

SceneHero* SceneHero::create(int heroId) { return engine::createInitialised(new SceneHero(), heroId); }

bool SceneHero::init(int heroId) {
    if (!engine::Scene::init()) return false;
    mLayerHero = LayerHero::create();
    // A failed layer leaves mLayerHero null while init still succeeds, so users of getLayerHero
    // must test it.
    if (mLayerHero != nullptr) {
        addChild(mLayerHero);
        mLayerHero->showHeroList(heroId);
    }
    return true;
}

void SceneHero::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
}

// The next screen loads what it needs again.
void SceneHero::onExit() {
    engine::Scene::onExit();
    engine::ArmatureDataManager::destroyInstance();
    engine::ui::LayoutReader::destroyInstance();
}
