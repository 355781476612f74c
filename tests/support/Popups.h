#pragma once

#include "ToolModule/CustomPop.h"
#include "ToolModule/CustomTips.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"

#include <string>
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

// The floating tip's text on the running scene, removing the tip; empty when none shows.
inline std::string takeTip() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return "";
    for (engine::Node* child : scene->getChildren()) {
        if (auto* tips = dynamic_cast<CustomTips*>(child)) {
            const std::string text = tips->getLabel() != nullptr ? tips->getLabel()->getString() : "";
            child->removeFromParent();
            return text;
        }
    }
    return "";
}

}  // namespace support
