/*
 * Drives a MotionStreak frame by frame in a running scene: points appear as the node moves, fade
 * with age and vanish once it stands still.
 */
#include "engine/MotionStreak.h"

#include <gtest/gtest.h>

#include "RunningScene.h"

using namespace engine;

namespace {

using MotionStreaks = RunningScene;

TEST_F(MotionStreaks, PointsFollowThePositionAndFadeOutOnceItStops) {
    MotionStreak* streak = MotionStreak::create(0.1f, 3.0f, 200.0f, Color3B(255, 0, 0), "Image/Fight/aa3.png");
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->getTexturePath(), "Image/Fight/aa3.png");
    EXPECT_EQ(streak->getStroke(), 200.0f);
    EXPECT_EQ(streak->getFadeTime(), 0.1f);
    EXPECT_EQ(streak->getMinSegment(), 3.0f);
    EXPECT_EQ(streak->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(streak->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    streak->setBlendFunc(BlendFunc::ADDITIVE);
    EXPECT_EQ(streak->getBlendFunc(), BlendFunc::ADDITIVE);
    // The streak has no parent during the next frames, so this reference keeps it alive until
    // addChild gives it an owner.
    streak->retain();
    streak->setPosition(Vec2(10, 10));
    frames(3);
    EXPECT_TRUE(streak->getPoints().empty());  // not in the running scene yet

    node_->addChild(streak);
    streak->release();
    frames(1);
    ASSERT_EQ(streak->getPoints().size(), 1u);
    // This is 2 units from the point at (10, 10), under the minimum of 3. The move to (20, 10) is
    // 10 units away and adds the second point.
    streak->setPosition(Vec2(12, 10));  // under the minimum segment: no point
    frames(1);
    streak->setPosition(Vec2(20, 10));
    frames(1);
    ASSERT_EQ(streak->getPoints().size(), 2u);
    EXPECT_EQ(streak->getPoints().back().position.x, 20.0f);
    EXPECT_EQ(streak->opacityOf(streak->getPoints().back()), 255);
    EXPECT_LT(streak->opacityOf(streak->getPoints().front()), 255);

    // Standing still, the trail is gone within its fade time.
    frames(5);
    EXPECT_TRUE(streak->getPoints().empty());
    // More frames at the same spot must not start a new trail.
    frames(3);
    EXPECT_TRUE(streak->getPoints().empty());
}

}  // namespace
