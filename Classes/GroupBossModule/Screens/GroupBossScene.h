#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The guild boss scene.
class GroupBossScene : public engine::Scene {
public:
    static GroupBossScene* create(bool pushed) { return engine::createInitialised(new GroupBossScene(pushed)); }

    bool isPushed() const { return mPushed; }

private:
    explicit GroupBossScene(bool pushed) : mPushed(pushed) {}

    bool mPushed;
};
