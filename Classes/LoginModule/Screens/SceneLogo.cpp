/*
 * Wraps a LayerLogo in a scene; the layer itself does the timing and moves on.
 */
#include "LoginModule/Screens/SceneLogo.h"

#include "LoginModule/Screens/LayerLogo.h"
#include "engine/CreateHelper.h"

SceneLogo* SceneLogo::create() { return engine::createInitialised(new SceneLogo()); }

bool SceneLogo::init() {
    if (!Scene::init()) return false;
    addChild(LayerLogo::create());
    return true;
}
