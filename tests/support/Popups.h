#pragma once

#include "ToolModule/CustomPop.h"
#include "engine/Director.h"
#include "engine/Scene.h"

#include <vector>

namespace support {

// The confirmation pop-ups on show on the running scene, oldest first.
inline std::vector<CustomPop*> popups() {
    std::vector<CustomPop*> found;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return found;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* pop = dynamic_cast<CustomPop*>(child); pop && pop->isVisible()) found.push_back(pop);
    }
    return found;
}

}  // namespace support
