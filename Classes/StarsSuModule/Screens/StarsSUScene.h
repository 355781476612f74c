#pragma once

#include "engine/Scene.h"

// The star-lighting scene; opened with the push flag it was pushed over its caller.
class StarsSUScene : public engine::Scene {
public:
    static StarsSUScene* create(bool pushed);

    bool isPushed() const { return mPushed; }

private:
    bool mPushed = false;
};
