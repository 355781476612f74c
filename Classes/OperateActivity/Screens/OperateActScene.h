#pragma once

#include "engine/Scene.h"

class OperateActLayer;

// The operations events, which replace the main city.
class OperateActScene : public engine::Scene {
public:
    // Null when the scene cannot be made.
    static OperateActScene* create();
    bool init() override;
    void onEnter() override;

    OperateActLayer* getLayer() const { return mLayer; }

private:
    OperateActScene() = default;

    OperateActLayer* mLayer = nullptr;
};
