#pragma once

#include "engine/Scene.h"

class MysteryShopLayer;

// The mystery shop as the running scene; the head-up display and the entrance pass 10.
class MysteryShopScene : public engine::Scene {
public:
    static MysteryShopScene* createScene(int kind);
    virtual bool init(int kind);
    using engine::Scene::init;

    void onEnter() override;

    MysteryShopLayer* getLayer() const { return mLayer; }

private:
    MysteryShopScene() = default;

    MysteryShopLayer* mLayer = nullptr;
};
