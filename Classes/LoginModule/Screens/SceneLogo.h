#pragma once

#include "engine/Scene.h"

// The application's first scene: the channel's logo.
class SceneLogo : public engine::Scene {
public:
    static SceneLogo* create();
    bool init() override;
};
