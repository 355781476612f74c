#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The tower and trial scene, opened on a tab (0 the tower).
class SceneTower : public engine::Scene {
public:
    static SceneTower* create(int tab, bool pushed) { return engine::createInitialised(new SceneTower(tab, pushed)); }

    int getTab() const { return mTab; }
    bool isPushed() const { return mPushed; }

private:
    SceneTower(int tab, bool pushed) : mTab(tab), mPushed(pushed) {}

    int mTab;
    bool mPushed;
};
