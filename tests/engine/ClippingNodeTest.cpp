/*
 * Checks that a clipping node keeps its settings and that its stencil, though not a child, enters,
 * runs and leaves the scene with it.
 */
#include "engine/ClippingNode.h"

#include <gtest/gtest.h>

#include "RunningScene.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

class ClippingNodes : public RunningScene {};

TEST_F(ClippingNodes, KeepsItsSettingsAndRunsTheStencilWithItself) {
    Sprite* stencil = Sprite::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getStencil(), stencil);
    EXPECT_EQ(clip->getAlphaThreshold(), 1.0f);
    EXPECT_FALSE(clip->isInverted());
    clip->setAlphaThreshold(0.5f);
    clip->setInverted(true);
    EXPECT_EQ(clip->getAlphaThreshold(), 0.5f);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_EQ(clip->getChildrenCount(), 0u);  // the stencil is no child

    // Started while the stencil is not running yet; the action moves only once the clipping node
    // has joined the scene.
    stencil->runAction(MoveBy::create(0.1f, Vec2(0, -120)));
    scene_->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    frames(10);
    EXPECT_EQ(stencil->getPosition(), Vec2(0, -120));
    // Keeps the node, and with it the stencil, alive after removal so the stencil can still be
    // asked whether it runs.
    clip->retain();
    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
    clip->release();
}

}  // namespace
