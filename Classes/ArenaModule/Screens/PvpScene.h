#pragma once

#include "engine/Scene.h"

class PvpLayer;

// The ranked arena scene. The pushed flag of the latest scene made is kept class-wide, so
// the battle rebuilds the arena the way it was first opened.
class PvpScene : public engine::Scene {
public:
    static PvpScene* create(bool pushed);
    static bool getPushScene() { return m_isPushScene; }

    using engine::Scene::init;
    virtual bool init(bool pushed);
    void onEnter() override;

    bool isPushed() const { return mPushed; }
    PvpLayer* layer() const { return mLayer; }

private:
    PvpScene() = default;

    static bool m_isPushScene;
    bool mPushed = false;
    PvpLayer* mLayer = nullptr;
};
