#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The activity-barrier scene; the panorama replaces the running scene with it (false).
class SceneActivity : public engine::Scene {
public:
    static SceneActivity* create(bool pushed) { return engine::createInitialised(new SceneActivity(pushed)); }

    bool isPushed() const { return mPushed; }

private:
    explicit SceneActivity(bool pushed) : mPushed(pushed) {}

    bool mPushed;
};
