/*
 * Keeps a stencil node that is not a child, so the scene events that reach this node are passed on
 * to it by hand. One reference to the stencil is held, taken in setStencil and given back on
 * replacement or destruction.
 */
#include "engine/ClippingNode.h"

#include "engine/CreateHelper.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = createInitialised(new ClippingNode());
    if (node == nullptr) return nullptr;
    node->setStencil(stencil);
    return node;
}

ClippingNode::~ClippingNode() {
    if (stencil_ != nullptr) stencil_->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // Retained before the old stencil is released, in case that release would drop the last other
    // reference to the new one.
    if (stencil != nullptr) stencil->retain();
    if (stencil_ != nullptr) {
        if (stencil_->isRunning()) stencil_->onExit();
        stencil_->release();
    }
    stencil_ = stencil;
    // A stencil set while this node is already running has missed both enter events, so they are
    // sent now, in order.
    if (stencil_ != nullptr && isRunning() && !stencil_->isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ != nullptr && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_ != nullptr) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExit() {
    if (stencil_ != nullptr && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_ != nullptr) stencil_->cleanup();
    Node::cleanup();
}

}  // namespace engine
