#pragma once

#include "engine/Scene.h"

class AllPvpLayer;

// The hub of the player-versus-player modes; each mode tests its own opening level.
class AllPvpScene : public engine::Scene {
public:
    static constexpr int kGuideId = 10065;

    static AllPvpScene* create();
    bool init() override;
    void onEnter() override;

    AllPvpLayer* layer() const { return mLayer; }

private:
    AllPvpScene() = default;

    AllPvpLayer* mLayer = nullptr;
};
