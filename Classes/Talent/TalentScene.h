#pragma once

#include "engine/Scene.h"

// The main hero's talents, pushed over the screen that opens them.
class TalentScene : public engine::Scene {
public:
    static TalentScene* create();
};
