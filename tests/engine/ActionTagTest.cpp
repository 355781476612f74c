/*
 * Runs actions on the fixture's node and checks which of them can be found, stopped or counted.
 * One test follows two actions that share a tag as they are stopped one by one; the other asks the
 * action manager whether a node still has an action that will end by itself. Time passes in steps
 * of 0.02 s through frames().
 */
#include <gtest/gtest.h>

#include "RunningScene.h"
#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"

using namespace engine;

namespace {

using ActionTags = RunningScene;

TEST_F(ActionTags, ActionsAreFoundAndStoppedByTag) {
    Action* drift = MoveTo::create(1.0f, Vec2(100, 0));
    drift->setTag(999);
    Action* second = RotateBy::create(1.0f, 90.0f);
    second->setTag(999);
    Action* other = ScaleTo::create(1.0f, 2.0f);
    node_->runAction(drift);
    node_->runAction(second);
    node_->runAction(other);
    EXPECT_EQ(node_->getActionByTag(999), drift);
    EXPECT_EQ(node_->getActionByTag(5), nullptr);
    // The lookup covers the asked node alone, so a tag in use on node_ is not found through the
    // scene.
    EXPECT_EQ(scene_->getActionByTag(999), nullptr);

    node_->stopActionByTag(999);  // the first one run with the tag
    EXPECT_EQ(node_->getActionByTag(999), second);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 2u);
    node_->stopActionByTag(999);
    node_->stopActionByTag(999);  // none left: nothing happens
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    // 50 frames of 0.02 s make up the full second of each action. The scale arrives, while x stays
    // 0 because the move was stopped before its first step.
    frames(50);
    EXPECT_EQ(node_->getPositionX(), 0.0f);
    EXPECT_EQ(node_->getScale(), 2.0f);
    EXPECT_EQ(node_->getActionByTag(Action::kInvalidTag), nullptr);  // done and gone
}

// An endless action never ends a node's ending actions; a paused node's wait for its resume.
TEST_F(ActionTags, EndingActionsAreThoseThatEndByThemselves) {
    ActionManager* actions = Director::getInstance()->getActionManager();
    node_->runAction(RepeatForever::create(RotateBy::create(0.1f, 90.0f)));
    EXPECT_FALSE(actions->hasEndingActions(node_));
    node_->runAction(Sequence::create(DelayTime::create(0.1f), FadeOut::create(0.1f), nullptr));
    EXPECT_TRUE(actions->hasEndingActions(node_));
    node_->pause();
    EXPECT_FALSE(actions->hasEndingActions(node_));
    node_->resume();
    // Delay and fade take 0.1 s each, so the sequence needs ten frames of 0.02 s: it still counts
    // after nine and is gone after the tenth.
    frames(9);
    EXPECT_TRUE(actions->hasEndingActions(node_));
    frames(1);
    EXPECT_FALSE(actions->hasEndingActions(node_));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    EXPECT_FALSE(actions->hasEndingActions(scene_));
}

}  // namespace
