#pragma once

#include "engine/Scene.h"

class GoldActivityLayer;

// The gold activity scene: the draw screen, opened with its sound.
class GoldActivityScene : public engine::Scene {
public:
    // Null when the screen cannot be made.
    static GoldActivityScene* create();
    bool init() override;
    void onEnter() override;

    GoldActivityLayer* getLayer() const { return mLayer; }

private:
    GoldActivityScene() = default;

    GoldActivityLayer* mLayer = nullptr;
};
