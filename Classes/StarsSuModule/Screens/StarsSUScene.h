#pragma once

#include "engine/Scene.h"

class StarsSuLayer;

// The star-lighting scene; opened with the push flag it was pushed over its caller, and
// its back button pops back, else it opens a new main city.
class StarsSUScene : public engine::Scene {
public:
    static StarsSUScene* create(bool pushed);
    using Scene::init;
    virtual bool init(bool pushed);
    void onEnter() override;

    bool isPushed() const { return mPushed; }
    StarsSuLayer* layer() const { return mLayer; }

private:
    StarsSUScene() = default;

    StarsSuLayer* mLayer = nullptr;
    bool mPushed = false;
};
