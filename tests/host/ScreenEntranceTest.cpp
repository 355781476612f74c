#include "ScreenEntrance.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/FreshEngine.h"

#include <gtest/gtest.h>

namespace {

void frames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(0.02f);
}

// What ends by itself holds the entrance until it has ended; what repeats for good holds it
// until its first call alone.
TEST(ScreenEntrance, PlaysUntilWhatEndsByItselfHasEnded) {
    engine::Scene* scene = support::freshEngine();
    ASSERT_NE(scene, nullptr);
    engine::Node* panel = engine::Node::create();
    panel->setName("Panel_Move");
    scene->addChild(panel);
    panel->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.1f, 90.0f)));
    EXPECT_EQ(ScreenEntrance::stillPlaying(), "");

    panel->runAction(engine::MoveBy::create(0.1f, engine::Vec2(10, 0)));
    EXPECT_EQ(ScreenEntrance::stillPlaying(), "an action on Scene/Panel_Move");
    frames(5);
    EXPECT_EQ(ScreenEntrance::stillPlaying(), "");

    engine::Node* unnamed = engine::Node::create();
    panel->addChild(unnamed);
    unnamed->scheduleOnce([](float) {}, 0.1f, "reveal");
    int ticks = 0;
    unnamed->schedule([&ticks](float) { ++ticks; }, 1.0f, "tick");
    EXPECT_EQ(ScreenEntrance::stillPlaying(), "a timer of Scene/Panel_Move/Node");
    frames(5);
    // A countdown is shown from its first tick on.
    EXPECT_EQ(ScreenEntrance::stillPlaying(), "a first tick of Scene/Panel_Move/Node");
    for (int frame = 0; frame < 100 && ticks == 0; ++frame) frames(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(ScreenEntrance::stillPlaying(), "");

    // A node that never entered plays nothing.
    engine::Node* outside = engine::Node::create();
    outside->runAction(engine::MoveBy::create(0.1f, engine::Vec2(10, 0)));
    EXPECT_EQ(ScreenEntrance::stillPlaying(), "");

    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    EXPECT_EQ(ScreenEntrance::stillPlaying(), "a scene change");
    frames(1);
    EXPECT_EQ(ScreenEntrance::stillPlaying(), "");
    support::freshEngine();
}

}  // namespace
