#pragma once

#include "engine/Scene.h"

class StarsCampLayer;

// The star camp overview's scene; it asks for the camps each time it is made.
class StarsCampScene : public engine::Scene {
public:
    static StarsCampScene* create();
    bool init() override;
    void onEnter() override;

    StarsCampLayer* layer() const { return mLayer; }

private:
    StarsCampScene() = default;

    StarsCampLayer* mLayer = nullptr;
};
