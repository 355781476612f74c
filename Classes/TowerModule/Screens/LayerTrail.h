#pragma once

#include "TowerModule/TowerTypes.h"
#include "engine/Layer.h"

// The trial ladder's window; its floor nodes hand it the taps on the current floor.
class LayerTrail : public engine::Layer {
public:
    static constexpr int kOpZOrder = 3;

    static LayerTrail* create();
    // A fight floor opens the opponent choice; a chest floor asks for its reward.
    void onFloorTargetClicked(TOWER_FIGHT_TYPE type);
};
