#pragma once

#include "engine/Scene.h"

class GiftMallLayer;

// The gift mall, which replaces the main city.
class GiftMallScene : public engine::Scene {
public:
    // Null when the scene cannot be made.
    static GiftMallScene* create();
    bool init() override;
    void onEnter() override;

    GiftMallLayer* getLayer() const { return mLayer; }

private:
    GiftMallScene() = default;

    GiftMallLayer* mLayer = nullptr;
};
