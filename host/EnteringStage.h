#pragma once

#include "engine/Node.h"

#include <functional>

// A node whose widget starts once it has entered the running scene: a pop-up that attaches
// itself to that scene, or a store that a screen observes only once it has entered.
class EnteringStage : public engine::Node {
public:
    static EnteringStage* create(std::function<void()> entered);
    void onEnter() override;

private:
    std::function<void()> entered_;
};
