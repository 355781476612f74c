#include "Utils/Time/SchedulerController.h"

#include <gtest/gtest.h>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

class SchedulerControllerTest : public ::testing::Test {
protected:
    SchedulerControllerTest() {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->mainLoop(0.05f);
        a = engine::Node::create();
        b = engine::Node::create();
        scene->addChild(a);
        scene->addChild(b);
        b->schedule([this](float) { ++bUpdates; }, "count");
        a->runAction(engine::MoveBy::create(1.0f, engine::Vec2(100.0f, 0.0f)));
    }
    ~SchedulerControllerTest() override { engine::Director::getInstance()->reset(); }

    void frame() { engine::Director::getInstance()->mainLoop(0.05f); }

    engine::Scene* scene = nullptr;
    engine::Node* a = nullptr;
    engine::Node* b = nullptr;
    int bUpdates = 0;
};

}  // namespace

TEST_F(SchedulerControllerTest, FreezesAllButTheExceptionsForTheDelay) {
    frame();
    const float before = a->getPositionX();
    ASSERT_GT(before, 0.0f);
    ASSERT_EQ(bUpdates, 1);

    SchedulerController::getInstance()->pauseAllTargets(0.15f, {b, nullptr});
    frame();
    frame();
    EXPECT_FLOAT_EQ(a->getPositionX(), before);  // the action on A is frozen
    EXPECT_EQ(bUpdates, 3);                      // B keeps updating

    frame();
    frame();  // 0.15 s have passed
    frame();
    EXPECT_GT(a->getPositionX(), before);
    EXPECT_EQ(bUpdates, 6);
}

TEST_F(SchedulerControllerTest, OverlappingPausesWakeEveryTarget) {
    frame();
    SchedulerController::getInstance()->pauseAllTargets(0.1f);
    frame();
    SchedulerController::getInstance()->pauseAllTargets(0.1f, {b});
    for (int i = 0; i < 5; ++i) frame();
    const int updates = bUpdates;
    const float x = a->getPositionX();
    frame();
    EXPECT_EQ(bUpdates, updates + 1);
    EXPECT_GT(a->getPositionX(), x);
}
