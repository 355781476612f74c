#pragma once

#include "engine/Scene.h"

class LoveTreasureLayer;

// The treasure-map board's scene, pushed above the affection screen; a fight runs above it
// and pops back to it.
class LoveTreasureScene : public engine::Scene {
public:
    static LoveTreasureScene* create(int mapIndex, int heroId);
    using Scene::init;
    bool init(int mapIndex, int heroId);

    void onEnter() override;

    LoveTreasureLayer* treasureLayer() const { return mTreasureLayer; }

protected:
    ~LoveTreasureScene() override = default;

private:
    LoveTreasureScene() = default;

    LoveTreasureLayer* mTreasureLayer = nullptr;
};
