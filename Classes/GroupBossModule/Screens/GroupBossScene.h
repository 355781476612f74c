#pragma once

#include "engine/Scene.h"

class GroupBossLayer;

// The guild boss scene: the main window, to the guild hall's music.
class GroupBossScene : public engine::Scene {
public:
    // Null when the window cannot be made; `pushed` makes back pop the scene.
    static GroupBossScene* create(bool pushed);
    using engine::Scene::init;
    bool init(bool pushed);
    void onEnter() override;

    GroupBossLayer* getLayer() const { return mLayer; }
    bool isPushed() const;

private:
    GroupBossScene() = default;

    GroupBossLayer* mLayer = nullptr;
};
