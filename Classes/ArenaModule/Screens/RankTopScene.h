#pragma once

#include "engine/Scene.h"

class RankTopLayer;

// The leaderboards scene; `pushed` tells whether leaving pops it or opens the main city.
class RankTopScene : public engine::Scene {
public:
    static RankTopScene* createScene(bool pushed);
    using engine::Scene::init;
    virtual bool init(bool pushed);
    void onEnter() override;

    bool isPushed() const { return mPushed; }
    RankTopLayer* layer() const { return mLayer; }

private:
    RankTopScene() = default;

    bool mPushed = false;
    RankTopLayer* mLayer = nullptr;
};
