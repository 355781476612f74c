#pragma once

#include "engine/Scene.h"

class LoveLayer;

// The hero-affection scene; pushed over the running scene (true) or replacing it.
class LoveScene : public engine::Scene {
public:
    static LoveScene* create(bool pushed);
    using Scene::init;
    bool init(bool pushed);

    void onEnter() override;

    bool isPushed() const { return mPushed; }
    LoveLayer* layer() const { return mLayer; }

protected:
    ~LoveScene() override = default;

private:
    LoveScene() = default;

    LoveLayer* mLayer = nullptr;
    bool mPushed = false;
};
