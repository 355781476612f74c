#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The refinery scene; pushed over the running scene (true) or replacing it.
class RefineryScene : public engine::Scene {
public:
    static RefineryScene* create(bool pushed) { return engine::createInitialised(new RefineryScene(pushed)); }

    bool isPushed() const { return mPushed; }

private:
    explicit RefineryScene(bool pushed) : mPushed(pushed) {}

    bool mPushed;
};
