#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The player's own guild.
class MyGroupScene : public engine::Scene {
public:
    static MyGroupScene* create() { return engine::createInitialised(new MyGroupScene()); }

private:
    MyGroupScene() = default;
};
