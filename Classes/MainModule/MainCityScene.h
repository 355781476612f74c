#pragma once

#include "engine/Scene.h"

// The main city: every way back to the hub replaces the running scene with a new one.
class MainCityScene : public engine::Scene {
public:
    static MainCityScene* create();

private:
    MainCityScene() = default;
};
