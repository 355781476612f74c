#pragma once

#include "engine/Scene.h"

// The way into the main city: the loading screen while the hero and item lists that are
// not held yet are asked for.
class MainCityLoadingScene : public engine::Scene {
public:
    static MainCityLoadingScene* create();
    bool init() override;
    void onEnter() override;
};
