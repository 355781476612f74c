#pragma once

#include "engine/Scene.h"

class StarsCampStoneLayer;

// The star stone screen, pushed over the one-camp screen for the selected slot; its back
// button pops it.
class StarsCampStoneScene : public engine::Scene {
public:
    static StarsCampStoneScene* create();
    bool init() override;
    void onEnter() override;

    StarsCampStoneLayer* layer() const { return stoneLayer; }

private:
    StarsCampStoneScene() = default;

    StarsCampStoneLayer* stoneLayer = nullptr;
};
