#pragma once

#include "engine/Scene.h"

class JoinGroupLayer;

// The guild-joining scene, for a player without a guild.
class JoinGroupScene : public engine::Scene {
public:
    static JoinGroupScene* create();
    bool init() override;
    void onEnter() override;

    JoinGroupLayer* getLayer() const { return mLayer; }

private:
    JoinGroupScene() = default;

    JoinGroupLayer* mLayer = nullptr;
};
