#pragma once

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

// A fresh engine with a running scene and one node in it; frames of the test clock.
class RunningScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        engine::Director::getInstance()->reset();
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        frames(1);
        ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), scene_);
        node_ = engine::Node::create();
        scene_->addChild(node_);
    }

    void TearDown() override { engine::Director::getInstance()->reset(); }

    static void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(dt);
    }

    engine::Scene* scene_ = nullptr;
    engine::Node* node_ = nullptr;
};
