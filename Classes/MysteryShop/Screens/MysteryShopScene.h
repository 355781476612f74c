#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The mystery shop scene; the head-up display passes 10.
class MysteryShopScene : public engine::Scene {
public:
    static MysteryShopScene* createScene(int kind) { return engine::createInitialised(new MysteryShopScene(kind)); }

    int getKind() const { return mKind; }

private:
    explicit MysteryShopScene(int kind) : mKind(kind) {}

    int mKind;
};
