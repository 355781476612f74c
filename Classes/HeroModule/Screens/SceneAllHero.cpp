/*
 * Hosts the hero list layer as a scene, plays a sound on entering and, on leaving, destroys the
 * shared armature and layout reader instances.
 */
#include "HeroModule/Screens/SceneAllHero.h"

#include "HeroModule/Screens/LayerAllHero.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/LayoutReader.h"

SceneAllHero* SceneAllHero::create() { return engine::createInitialised(new SceneAllHero()); }

bool SceneAllHero::init() {
    if (!engine::Scene::init()) return false;
    // Without a layer the scene is empty, but init still succeeds.
    if (LayerAllHero* layer = LayerAllHero::create()) addChild(layer);
    return true;
}

void SceneAllHero::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
}

// The next screen loads what it needs again.
void SceneAllHero::onExit() {
    engine::Scene::onExit();
    engine::ArmatureDataManager::destroyInstance();
    engine::ui::LayoutReader::destroyInstance();
}
