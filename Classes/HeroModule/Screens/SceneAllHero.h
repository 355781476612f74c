#pragma once

#include "engine/Scene.h"

// The scene of the hero list screen; leaving it drops the animation and layout caches.
class SceneAllHero : public engine::Scene {
public:
    // Null when the scene cannot be initialised.
    static SceneAllHero* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

protected:
    SceneAllHero() = default;
};
