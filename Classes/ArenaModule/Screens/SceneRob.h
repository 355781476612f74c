#pragma once

#include "engine/Scene.h"

class LayerRob;

// The plunder scene; `pushed` tells whether leaving pops it or opens the main city.
class SceneRob : public engine::Scene {
public:
    static SceneRob* create(bool pushed);
    using engine::Scene::init;
    virtual bool init(bool pushed);
    void onEnter() override;

    bool isPushed() const { return mPushed; }
    LayerRob* layer() const { return mLayer; }

private:
    SceneRob() = default;

    bool mPushed = false;
    LayerRob* mLayer = nullptr;
};
