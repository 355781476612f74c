#pragma once

#include "engine/Scene.h"

class ArtifactLayer;

// The artifact screen; it replaces the running scene and is left for the main city.
class ArtifactScene : public engine::Scene {
public:
    static ArtifactScene* create();
    bool init() override;
    void onEnter() override;

    ArtifactLayer* getLayer() const { return m_pLayer; }

private:
    ArtifactScene() = default;

    ArtifactLayer* m_pLayer = nullptr;
};
