/*
 * Declares a scene that keeps one MyGroupLayer as its child and exposes it through a plain
 * pointer.
 */
#pragma once

#include "engine/Scene.h"

class MyGroupLayer;

// The player's own guild.
class MyGroupScene : public engine::Scene {
public:
    static MyGroupScene* create();
    bool init() override;
    void onEnter() override;

    MyGroupLayer* getLayer() const { return mLayer; }

private:
    MyGroupScene() = default;

    MyGroupLayer* mLayer = nullptr;
};
