#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The shop scene opened on one shop kind (0 from the head-up display, 3 from the panorama).
class ShopScene : public engine::Scene {
public:
    static ShopScene* createScene(int kind, bool pushed) {
        return engine::createInitialised(new ShopScene(kind, pushed));
    }

    int getKind() const { return mKind; }
    bool isPushed() const { return mPushed; }

private:
    ShopScene(int kind, bool pushed) : mKind(kind), mPushed(pushed) {}

    int mKind;
    bool mPushed;
};
