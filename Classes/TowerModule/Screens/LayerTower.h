#pragma once

#include "TowerModule/TowerTypes.h"
#include "engine/Layer.h"

// The tower climb's window; its floor nodes hand it the taps on the current floor.
class LayerTower : public engine::Layer {
public:
    static constexpr int kTextSweeping = 20059;
    static constexpr int kFormationModeTower = 1;

    static LayerTower* create();
    // A tap on the current floor's target: the line-up for its fight, unless a sweep runs
    // or the climb is complete.
    void onFloorTargetClicked(TOWER_FIGHT_TYPE type);
};
