#pragma once

#include "TowerModule/Screens/LayerMaze.h"
#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The maze scene and its board.
class SceneMaze : public engine::Scene {
public:
    static SceneMaze* create(bool pushed) { return engine::createInitialised(new SceneMaze(pushed)); }

    bool init() override {
        if (!Scene::init()) return false;
        mLayerMaze = LayerMaze::create();
        addChild(mLayerMaze);
        return true;
    }

    bool isPushed() const { return mPushed; }
    LayerMaze* getLayerMaze() const { return mLayerMaze; }

private:
    explicit SceneMaze(bool pushed) : mPushed(pushed) {}

    bool mPushed;
    LayerMaze* mLayerMaze = nullptr;
};
