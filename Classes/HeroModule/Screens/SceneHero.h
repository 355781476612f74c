#pragma once

#include "engine/Scene.h"

class LayerHero;

// The scene of the hero screen for one owned hero; leaving it drops the animation and
// layout caches.
class SceneHero : public engine::Scene {
public:
    // The hero by its server id (0: the first of the list); null when the scene cannot be
    // initialised.
    static SceneHero* create(int heroId);
    using engine::Scene::init;
    bool init(int heroId);
    void onEnter() override;
    void onExit() override;

    LayerHero* getLayerHero() const { return mLayerHero; }

protected:
    SceneHero() = default;

private:
    LayerHero* mLayerHero = nullptr;
};
