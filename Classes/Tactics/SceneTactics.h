#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The tactics scene; pushed over the screen that opens it (true) or replacing it (false).
class SceneTactics : public engine::Scene {
public:
    static SceneTactics* create(bool pushed) { return engine::createInitialised(new SceneTactics(pushed)); }

    bool isPushed() const { return mPushed; }

private:
    explicit SceneTactics(bool pushed) : mPushed(pushed) {}

    bool mPushed;
};
