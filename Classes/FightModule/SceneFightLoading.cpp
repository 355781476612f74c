/*
 * Stores the type and id of the fight being entered and shows a loading layer, without which init
 * still succeeds.
 */
#include "FightModule/SceneFightLoading.h"

#include "Widget/LayerLoading.h"
#include "engine/CreateHelper.h"

SceneFightLoading* SceneFightLoading::create(FIGHT_TYPE type, int id) {
    return engine::createInitialised(new SceneFightLoading(), type, id);
}

bool SceneFightLoading::init(FIGHT_TYPE type, int id) {
    if (!Scene::init()) return false;
    mFightType = type;
    mFightId = id;
    if (LayerLoading* loading = LayerLoading::create()) addChild(loading);
    return true;
}
