#pragma once

#include "engine/Scene.h"

// A hero's training; opened with the push flag it was pushed over its caller.
class TrainScene : public engine::Scene {
public:
    static TrainScene* create(bool pushed, int templateId);

    bool isPushed() const { return mPushed; }
    int getTemplateId() const { return mTemplateId; }

private:
    bool mPushed = false;
    int mTemplateId = 0;
};
