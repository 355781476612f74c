/*
 * Sets up a scene that holds a single layer and plays an effect and the main music on each entry;
 * if the layer can't be created, the scene still opens without it.
 */
#include "ToolModule/Bag/SceneTool.h"

#include "ToolModule/Bag/LayerTool.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

SceneTool* SceneTool::create() { return engine::createInitialised(new SceneTool()); }

bool SceneTool::init() {
    if (!Scene::init()) return false;
    mLayer = LayerTool::create();
    if (mLayer != nullptr) addChild(mLayer);
    return true;
}

void SceneTool::onEnter() {
    Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    SoundUtils::playSoundMusic("main_1");
}
