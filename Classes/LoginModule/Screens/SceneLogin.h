#pragma once

#include "engine/Scene.h"

class LayerLogin;

// The login scene: the login screen, made afresh for every login.
class SceneLogin : public engine::Scene {
public:
    static SceneLogin* create();
    bool init() override;
    LayerLogin* getLayer() const { return mLayer; }

private:
    LayerLogin* mLayer = nullptr;  // a child
};
