#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The guild-joining scene, for a player without a guild.
class JoinGroupScene : public engine::Scene {
public:
    static JoinGroupScene* create() { return engine::createInitialised(new JoinGroupScene()); }

private:
    JoinGroupScene() = default;
};
