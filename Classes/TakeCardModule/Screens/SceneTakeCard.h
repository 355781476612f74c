#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The card-drawing scene.
class SceneTakeCard : public engine::Scene {
public:
    static SceneTakeCard* create(bool pushed) { return engine::createInitialised(new SceneTakeCard(pushed)); }

    bool isPushed() const { return mPushed; }

private:
    explicit SceneTakeCard(bool pushed) : mPushed(pushed) {}

    bool mPushed;
};
