#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The ranked arena scene.
class PvpScene : public engine::Scene {
public:
    static PvpScene* create(bool pushed) {
        pushScene() = pushed;
        return engine::createInitialised(new PvpScene(pushed));
    }
    // The pushed flag of the latest scene made, with which the battle rebuilds it.
    static bool getPushScene() { return pushScene(); }

    bool isPushed() const { return mPushed; }

private:
    explicit PvpScene(bool pushed) : mPushed(pushed) {}

    static bool& pushScene() {
        static bool pushed = false;
        return pushed;
    }

    bool mPushed;
};
