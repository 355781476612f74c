#pragma once

#include "engine/Scene.h"

class LimitTimeHeroLayer;

// The limited-time hero event's scene; the main city opens it.
class LimitTimeHeroScene : public engine::Scene {
public:
    static LimitTimeHeroScene* create();
    bool init() override;
    void onEnter() override;

    LimitTimeHeroLayer* getLayer() const { return mLayer; }

protected:
    LimitTimeHeroScene() = default;

private:
    LimitTimeHeroLayer* mLayer = nullptr;
};
