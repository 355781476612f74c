#pragma once

#include "engine/Scene.h"

class LayerActivity;

// The activity-barrier scene; pushed over the screen that opens it (true) or replacing the
// running scene (false). The battle builds it anew the way the last one was opened.
class SceneActivity : public engine::Scene {
public:
    // Null when the scene or its layer fails; a built scene records its flag class-wide.
    static SceneActivity* create(bool pushed);
    // Whether the last activity scene built was pushed.
    static bool getPushScene() { return isPushScene; }

    using Scene::init;
    virtual bool init(bool pushed);
    void onEnter() override;

    LayerActivity* getLayer() const { return mLayer; }

private:
    SceneActivity() = default;

    static bool isPushScene;
    LayerActivity* mLayer = nullptr;
};
