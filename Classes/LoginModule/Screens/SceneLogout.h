#pragma once

#include "engine/Scene.h"

// The scene shown when a session ends: the loading picture while the session is torn
// down on its first frame; then a new login scene is the only scene.
class SceneLogout : public engine::Scene {
public:
    static SceneLogout* create();
    bool init() override;
    void onEnter() override;

    static constexpr const char* kLogoutKey = "SceneLogout::onEnter";

protected:
    SceneLogout() = default;
};
