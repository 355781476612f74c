#pragma once

#include "engine/Scene.h"

class LayerTactics;

// The tactics scene; pushed over the screen that opens it (true) or replacing the main
// city (false).
class SceneTactics : public engine::Scene {
public:
    static SceneTactics* create(bool pushed);
    using Scene::init;
    virtual bool init(bool pushed);
    void onEnter() override;

    LayerTactics* layer() const { return m_pLayer; }

private:
    SceneTactics() = default;

    LayerTactics* m_pLayer = nullptr;
};
