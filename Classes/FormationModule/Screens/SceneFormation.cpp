/*
 * Builds the scene around a single line-up layer and decides by the mode where closing it leads.
 */
#include "FormationModule/Screens/SceneFormation.h"

#include "FormationModule/Screens/LayerFormation.h"
#include "Navigation/Routes.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"

SceneFormation* SceneFormation::create(Formation_Mode mode) {
    return engine::createInitialised(new SceneFormation(), mode);
}

bool SceneFormation::init(Formation_Mode mode) {
    if (!Scene::init()) return false;
    m_nMode = mode;
    mLayer = LayerFormation::create(mode);
    // A layer that could not be created does not fail the scene: it opens empty and getLayer()
    // returns null.
    if (mLayer != nullptr) addChild(mLayer);
    return true;
}

void SceneFormation::onBtnClose() {
    engine::Director* director = engine::Director::getInstance();
    if (m_nMode == FORMATION_MODE_NORMAL) {
        routes::mainCity.replace();
    } else {
        director->popScene();
    }
}

void SceneFormation::update(float) { unscheduleUpdate(); }
