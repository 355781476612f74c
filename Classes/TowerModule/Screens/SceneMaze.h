#pragma once

#include "engine/Scene.h"

class LayerMaze;

// The maze scene and its one board.
class SceneMaze : public engine::Scene {
public:
    // `pushed`: the opener pushed the scene over its own, so leaving pops it.
    static SceneMaze* create(bool pushed);
    using engine::Scene::init;
    bool init(bool pushed);
    void onEnter() override;

    bool isPushed() const { return mPushed; }
    LayerMaze* getLayerMaze() const { return mLayerMaze; }

private:
    SceneMaze() = default;

    bool mPushed = false;
    LayerMaze* mLayerMaze = nullptr;
};
