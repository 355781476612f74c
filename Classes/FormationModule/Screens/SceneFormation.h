#pragma once

#include "FormationModule/FormationParams.h"
#include "engine/Scene.h"

class LayerFormation;

// The line-up scene: one line-up layer for the mode it was opened in.
class SceneFormation : public engine::Scene {
public:
    static SceneFormation* create(Formation_Mode mode);

    using Scene::init;
    virtual bool init(Formation_Mode mode);
    // The line-up screen of the main city goes back to a new main city; the others pop.
    virtual void onBtnClose();
    // Nothing runs per frame.
    void update(float dt) override;

    Formation_Mode getMode() const { return m_nMode; }
    LayerFormation* getLayer() const { return mLayer; }

private:
    SceneFormation() = default;

    Formation_Mode m_nMode = FORMATION_MODE_NORMAL;
    LayerFormation* mLayer = nullptr;
};
