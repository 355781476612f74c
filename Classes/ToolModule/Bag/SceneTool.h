#pragma once

#include "engine/Scene.h"

class LayerTool;

// The bag's scene, opened from the main city.
class SceneTool : public engine::Scene {
public:
    static SceneTool* create();
    bool init() override;
    void onEnter() override;

    LayerTool* getLayer() const { return mLayer; }

private:
    LayerTool* mLayer = nullptr;
};
