/*
 * Builds the scene around a single board, handing it the pushed flag, and starts the sound and
 * music on each entry.
 */
#include "TowerModule/Screens/SceneMaze.h"

#include "TowerModule/Screens/LayerMaze.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

SceneMaze* SceneMaze::create(bool pushed) { return engine::createInitialised(new SceneMaze(), pushed); }

bool SceneMaze::init(bool pushed) {
    if (!engine::Scene::init()) return false;
    mPushed = pushed;
    mLayerMaze = LayerMaze::create(pushed);
    // Without its board the scene fails to initialise.
    if (mLayerMaze == nullptr) return false;
    addChild(mLayerMaze);
    return true;
}

void SceneMaze::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    SoundUtils::playSoundMusic("chapter_3");
}
