#pragma once

#include "engine/CreateHelper.h"
#include "engine/Scene.h"

// The line-up scene; the main city opens it from 0.
class SceneFormation : public engine::Scene {
public:
    static SceneFormation* create(int from) { return engine::createInitialised(new SceneFormation(from)); }

    int getFrom() const { return mFrom; }

private:
    explicit SceneFormation(int from) : mFrom(from) {}

    int mFrom;
};
