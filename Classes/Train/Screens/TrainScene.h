#pragma once

#include "engine/Scene.h"

class TrainLayer;

// A hero's training; opened with the push flag it was pushed over its caller.
class TrainScene : public engine::Scene {
public:
    static TrainScene* create(bool isPush, int heroTemplateId);
    using engine::Scene::init;
    virtual bool init(bool isPush, int heroTemplateId);
    void onEnter() override;

    TrainLayer* getLayer() const { return mLayer; }
    bool isPushed() const { return mPushed; }
    int getTemplateId() const { return mTemplateId; }

private:
    TrainLayer* mLayer = nullptr;
    bool mPushed = false;
    int mTemplateId = 0;
};
