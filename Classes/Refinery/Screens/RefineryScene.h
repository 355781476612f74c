#pragma once

#include "engine/Scene.h"

class RefineryLayer;

// The refinery scene; pushed over the running scene (true) or replacing it.
class RefineryScene : public engine::Scene {
public:
    static RefineryScene* create(bool pushed);
    using engine::Scene::init;
    bool init(bool pushed);

    bool isPushed() const { return mPushed; }
    RefineryLayer* getLayer() const { return m_pLayer; }

    void onEnter() override;

private:
    RefineryScene() = default;

    RefineryLayer* m_pLayer = nullptr;
    bool mPushed = false;
};
