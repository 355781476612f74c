#pragma once

#include "engine/Scene.h"

class LayerFriend;

// A scene that holds only the friends window; it stays when the window closes.
class SceneFriend : public engine::Scene {
public:
    // Null when the scene cannot be made.
    static SceneFriend* create();
    bool init() override;

    LayerFriend* getLayer() const { return mLayer; }

private:
    SceneFriend() = default;

    LayerFriend* mLayer = nullptr;
};
