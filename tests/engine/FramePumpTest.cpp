/*
 * Pumps frames of a running scene and checks both endings of runUntil: true once the condition
 * holds, false when the frames are used up.
 */
#include "support/FramePump.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

TEST(FramePump, StopsWhenTheConditionHoldsOrTheFramesRunOut) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    int updates = 0;
    node->schedule([&updates](float) { ++updates; }, "count");

    // The scheduled counter rises once a frame, so an exact 3 shows that no frame ran after the
    // condition held.
    EXPECT_TRUE(runUntil([&] { return updates >= 3; }));
    EXPECT_EQ(updates, 3);

    int frames = 0;
    EXPECT_FALSE(runUntil([] { return false; }, 5, [&frames] { ++frames; }));
    EXPECT_EQ(frames, 5);
    // With no frames allowed, a condition that already holds still counts.
    EXPECT_TRUE(runUntil([] { return true; }, 0));
    director->reset();
}
