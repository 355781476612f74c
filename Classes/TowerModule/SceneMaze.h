/*
 * Can be built only through create, which fixes the pushed flag that isPushed later reports to
 * callers.
 */
#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The maze scene.
class SceneMaze : public engine::Scene {
public:
    static SceneMaze* create(bool pushed) { return engine::createInitialised(new SceneMaze(pushed)); }

    bool isPushed() const { return mPushed; }

private:
    explicit SceneMaze(bool pushed) : mPushed(pushed) {}

    bool mPushed;
};
