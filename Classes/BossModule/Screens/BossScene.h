#pragma once

#include "engine/Scene.h"

class BossLayer;

// The world boss scene: the main city opens it and the battle returns to a new one.
class BossScene : public engine::Scene {
public:
    // Null when its layer cannot be made.
    static BossScene* create();
    bool init() override;
    void onEnter() override;

    BossLayer* getLayer() const { return m_layer; }

private:
    BossLayer* m_layer = nullptr;
};
