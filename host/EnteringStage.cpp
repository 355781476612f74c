/*
 * Runs the given callback whenever the node enters, after the base class has handled the entry.
 */
#include "EnteringStage.h"

#include <utility>

EnteringStage* EnteringStage::create(std::function<void()> entered) {
    auto* stage = new EnteringStage();
    stage->autorelease();
    stage->entered_ = std::move(entered);
    return stage;
}

void EnteringStage::onEnter() {
    Node::onEnter();
    if (entered_) entered_();
}
