#pragma once

#include "GiftMall/Screens/GiftPopLayer.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <utility>
#include <vector>

namespace support {

// The gift pop-ups over the running scene, bottom first: package id and z-order of each.
inline std::vector<std::pair<int, int>> giftWindows() {
    std::vector<std::pair<int, int>> out;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running == nullptr) return out;
    for (engine::Node* child : running->getChildren()) {
        if (auto* window = dynamic_cast<GiftPopLayer*>(child)) {
            out.emplace_back(window->getItem().id, window->getLocalZOrder());
        }
    }
    return out;
}

}  // namespace support
