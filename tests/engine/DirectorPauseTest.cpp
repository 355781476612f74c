/*
 * Pauses the director in the middle of a move and checks what stands still and what goes on. A
 * timer, an action and a touch listener run side by side, so one run of frames shows all three.
 */
#include <gtest/gtest.h>

#include "RunningScene.h"
#include "engine/Actions.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"

using namespace engine;

namespace {

using DirectorPause = RunningScene;

TEST_F(DirectorPause, HoldsTimersAndActionsButNotInput) {
    Director* director = Director::getInstance();
    int ticks = 0;
    node_->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    node_->runAction(MoveTo::create(0.1f, Vec2(100, 0)));
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) { return ++touches > 0; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene_);
    // Two of the five frames the move of 0.1 s needs, so the pause catches it on its way.
    frames(2);
    ASSERT_EQ(ticks, 2);
    const float halfway = node_->getPositionX();

    director->pause();
    EXPECT_TRUE(director->isPaused());
    tap(Vec2(5, 5));
    // Frames still run while paused, and the tap reaches its listener; only timers and actions get
    // no time.
    frames(10);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(node_->getPositionX(), halfway);
    EXPECT_EQ(touches, 1);  // the pop-up that asks still hears its touches

    // Time did not count: the move needs its three remaining frames.
    director->resume();
    frames(2);
    EXPECT_EQ(ticks, 4);
    EXPECT_LT(node_->getPositionX(), 100.0f);
    frames(1);
    EXPECT_EQ(node_->getPositionX(), 100.0f);

    // A reset also lifts a pause, so later tests do not begin with a stopped director.
    director->pause();
    director->reset();
    EXPECT_FALSE(director->isPaused());
}

}  // namespace
