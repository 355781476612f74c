#pragma once

#include "FightModule/FightType.h"
#include "engine/Scene.h"

// The entry of every fight: the loading screen while the fight-start reply is awaited.
class SceneFightLoading : public engine::Scene {
public:
    static SceneFightLoading* create(FIGHT_TYPE type, int id);

    using Scene::init;
    bool init(FIGHT_TYPE type, int id);

    FIGHT_TYPE getFightType() const { return mFightType; }
    int getFightId() const { return mFightId; }

private:
    SceneFightLoading() = default;

    FIGHT_TYPE mFightType = FIGHT_TYPE_CHAPTER;
    int mFightId = 0;
};
