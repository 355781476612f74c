#pragma once

#include "engine/Scene.h"

class StarsCampLayerOne;

// One star camp's scene; it replaces the camp overview, which its back button brings back.
class StarsCampSceneOne : public engine::Scene {
public:
    static StarsCampSceneOne* create();
    bool init() override;
    void onEnter() override;

    StarsCampLayerOne* layer() const { return mLayer; }

private:
    StarsCampSceneOne() = default;

    StarsCampLayerOne* mLayer = nullptr;
};
