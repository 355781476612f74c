#pragma once

#include "engine/Scene.h"

class LayerTakeCard;

// The card-drawing scene; `pushed` makes back on the draw view pop it.
class SceneTakeCard : public engine::Scene {
public:
    // Null when the screen cannot be made.
    static SceneTakeCard* create(bool isPushed);
    using engine::Scene::init;
    bool init(bool isPushed);
    void onEnter() override;

    LayerTakeCard* getLayer() const { return layer; }
    bool isPushed() const;

private:
    SceneTakeCard() = default;

    LayerTakeCard* layer = nullptr;
};
