#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The hero-affection scene; pushed over the running scene (true) or replacing it.
class LoveScene : public engine::Scene {
public:
    static LoveScene* create(bool pushed) { return engine::createInitialised(new LoveScene(pushed)); }

    bool isPushed() const { return mPushed; }

private:
    explicit LoveScene(bool pushed) : mPushed(pushed) {}

    bool mPushed;
};
