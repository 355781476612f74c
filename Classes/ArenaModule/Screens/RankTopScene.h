#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The rankings scene.
class RankTopScene : public engine::Scene {
public:
    static RankTopScene* createScene(bool pushed) { return engine::createInitialised(new RankTopScene(pushed)); }

    bool isPushed() const { return mPushed; }

private:
    explicit RankTopScene(bool pushed) : mPushed(pushed) {}

    bool mPushed;
};
