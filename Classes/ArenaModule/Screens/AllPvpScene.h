#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The hub of the player-versus-player modes; each mode tests its own opening level.
class AllPvpScene : public engine::Scene {
public:
    static AllPvpScene* create() { return engine::createInitialised(new AllPvpScene()); }

private:
    AllPvpScene() = default;
};
