#pragma once

#include "ShopModule/ShopRecords.h"
#include "engine/Scene.h"

class ShopChouLayer;

// The draw screen the hub pushes over itself when a draw result comes in.
class ShopChouScene : public engine::Scene {
public:
    // `kind`: the store's notice, 5 a single-draw result, 6 a ten-draw result.
    static ShopChouScene* createScene(CHOU_TYPE kind);
    virtual bool init(CHOU_TYPE kind);
    using engine::Scene::init;
    void onEnter() override;

    ShopChouLayer* getLayer() const { return mLayer; }

private:
    ShopChouScene() = default;

    ShopChouLayer* mLayer = nullptr;
    CHOU_TYPE mKind = CHOU_TYPE_ONE;
};
