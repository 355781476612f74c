#pragma once

#include "Utils/Screen/ModalLayer.h"

#include <string>

namespace engine {
class Armature;
}

// A story animation over the screen; invisible itself, it swallows every touch until the
// movement completes.
class AnimationLayer : public ModalLayer {
public:
    static AnimationLayer* create(const std::string& name, const std::string& movement);

    engine::Armature* getArmature() const { return mArmature; }

private:
    using ModalLayer::init;
    AnimationLayer() = default;
    bool init(const std::string& name, const std::string& movement);

    engine::Armature* mArmature = nullptr;
    bool mDone = false;
};
