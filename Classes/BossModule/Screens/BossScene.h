#pragma once

#include "engine/Scene.h"

// The world boss scene: the main city opens it and the battle returns to a new one.
class BossScene : public engine::Scene {
public:
    static BossScene* create();
    void onEnter() override;
};
