#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The scene of the hero list screen.
class SceneAllHero : public engine::Scene {
public:
    static SceneAllHero* create() { return engine::createInitialised(new SceneAllHero()); }

private:
    SceneAllHero() = default;
};
