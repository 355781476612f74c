#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The tower and trial scene, opened on a tab (0 the hub alone, 1 the tower, 2 the trial).
class SceneTower : public engine::Scene {
public:
    static constexpr int kHub = 0;
    static constexpr int kTower = 1;
    static constexpr int kTrial = 2;

    static SceneTower* create(int tab, bool pushed) {
        pushScene() = pushed;
        return engine::createInitialised(new SceneTower(tab, pushed));
    }
    // The pushed flag of the latest scene made, with which the battle rebuilds it.
    static bool getPushScene() { return pushScene(); }

    int getTab() const { return mTab; }
    bool isPushed() const { return mPushed; }

private:
    SceneTower(int tab, bool pushed) : mTab(tab), mPushed(pushed) {}

    static bool& pushScene() {
        static bool pushed = false;
        return pushed;
    }

    int mTab;
    bool mPushed;
};
