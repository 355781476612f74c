#pragma once

#include "engine/Scene.h"

class NewAreaActivityLayer;

// The new-server activity scene: its seven days, to the main city's music.
class NewAreaActivityScene : public engine::Scene {
public:
    // Null when the screen cannot be made.
    static NewAreaActivityScene* create();
    bool init() override;
    void onEnter() override;

    NewAreaActivityLayer* getLayer() const { return mLayer; }

private:
    NewAreaActivityScene() = default;

    NewAreaActivityLayer* mLayer = nullptr;
};
