#pragma once

#include "engine/Scene.h"

// The main city, the hub every feature returns to by replacing the running scene with a
// new one.
class MainCityScene : public engine::Scene {
public:
    static MainCityScene* create();
};
