#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The plunder scene.
class SceneRob : public engine::Scene {
public:
    static SceneRob* create(bool pushed) { return engine::createInitialised(new SceneRob(pushed)); }

    bool isPushed() const { return mPushed; }

private:
    explicit SceneRob(bool pushed) : mPushed(pushed) {}

    bool mPushed;
};
