/*
 * Pins down when actions step, wait, stop and end. Tests on the RunningScene fixture advance its
 * scene in frames of 0.02 seconds, so an action of 0.1 seconds takes 5 of them. The
 * ActionManagerFrames tests drive managers of their own by hand, to control the order of calls
 * within a frame. The last group makes its changes from inside callbacks, while the manager is
 * still stepping, and uses ProbeNode to see when a node is really deleted.
 */
#include "engine/ActionManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunningScene.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

using namespace engine;

namespace {

// Tells when the engine deletes it, so a test sees the node really went.
class ProbeNode : public Node {
public:
    static ProbeNode* create(bool* deleted) {
        auto* node = new ProbeNode(deleted);
        node->init();
        // After this the parent is the one lasting holder, so taking the node out of the scene is
        // enough to have it deleted.
        node->autorelease();
        return node;
    }
    ~ProbeNode() override { *deleted_ = true; }

private:
    explicit ProbeNode(bool* deleted) : deleted_(deleted) {}
    // The flag belongs to the test and must live until the node is deleted, because the destructor
    // writes to it.
    bool* deleted_;
};

using ActionRunning = RunningScene;

TEST_F(ActionRunning, TimeScaleStretchesAndShrinksADelay) {
    struct Case {
        float scale;
        int frames;
    };
    // The frames needed to cover 2 seconds at 0.02 times the scale: 2 / 0.02 = 100, 2 / 0.004 =
    // 500, and 2 / 0.06 = 33.3, which is reached on frame 34.
    const Case cases[] = {{1.0f, 100}, {0.2f, 500}, {3.0f, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Director::getInstance()->getScheduler()->setTimeScale(c.scale);
        int calls = 0;
        node_->runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([&] { ++calls; }), nullptr));
        // One frame short, the call must not have run. The call takes no time itself, so it comes
        // in the same frame in which the delay ends.
        frames(c.frames - 1);
        EXPECT_EQ(calls, 0);
        frames(1);
        EXPECT_EQ(calls, 1);
    }
}

// Added before the frame's start mark: steps in that frame; after it: waits for the next.
TEST(ActionManagerFrames, ActionAddedAfterTheFrameStartWaitsForTheNextFrame) {
    Director::getInstance()->reset();
    Node* node = Node::create();
    auto* early = MoveBy::create(0.1f, Vec2(10, 0));
    auto* late = MoveBy::create(0.1f, Vec2(0, 10));
    // The Director does not drive this manager, so its actions step through the update calls below
    // and nothing else.
    ActionManager manager;
    manager.addAction(early, node, false);
    manager.startFrame();
    manager.addAction(late, node, false);
    // early covers its whole 0.1 seconds here and is taken off in the same update, so the one
    // action counted afterwards is late.
    manager.update(0.1f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node), 1u);
    manager.startFrame();
    manager.update(0.1f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(ActionRunning, NodeOutsideTheRunningSceneWaitsUntilItEntersIt) {
    Node* loose = Node::create();
    // Keeps the node alive while it has no parent, both before it enters a scene and between the
    // two scenes. The release at the end balances it.
    loose->retain();
    loose->runAction(MoveTo::create(0.1f, Vec2(10, 0)));
    frames(10);
    EXPECT_EQ(loose->getPosition(), Vec2::ZERO);

    Scene* other = Scene::create();
    // This scene is not the running one, so having a scene as parent is not enough to start the
    // action.
    other->addChild(loose);
    frames(10);
    EXPECT_EQ(loose->getPosition(), Vec2::ZERO);

    // Passing false keeps the waiting action. A removal with cleanup would stop it and leave
    // nothing to run in the new scene.
    loose->removeFromParentAndCleanup(false);
    scene_->addChild(loose);
    // The 20 frames spent waiting count for nothing: the full 0.1 seconds, 5 frames, start from
    // here.
    frames(5);
    EXPECT_EQ(loose->getPosition(), Vec2(10, 0));
    loose->release();
}

TEST_F(ActionRunning, PausedNodeIsFrozenAndResumesWhereItStopped) {
    node_->runAction(MoveTo::create(0.2f, Vec2(10, 0)));
    frames(5);
    const Vec2 halfway = node_->getPosition();
    node_->pause();
    // The move is 5 frames into its 10. If paused time counted, these 20 frames would finish it;
    // instead 5 are still due after the resume, and the checks below split them into 4 and 1 to
    // catch an early end.
    frames(20);
    EXPECT_EQ(node_->getPosition(), halfway);
    node_->resume();
    frames(4);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 0));
}

TEST_F(ActionRunning, RetainedActionOutlivesItsRunAndRunsAgain) {
    int calls = 0;
    Sequence* hop = Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create([&] { ++calls; }), nullptr);
    // Without this hold the end of the first run would give up the last reference, and the second
    // runAction would be handed a deleted action.
    hop->retain();
    node_->runAction(hop);
    frames(10);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 0));
    node_->runAction(hop);
    frames(5);
    // A MoveBy takes its start from where the node is when it begins, so the second run goes from
    // 10 to 20 and not back to 10.
    EXPECT_EQ(node_->getPosition(), Vec2(20, 0));
    EXPECT_EQ(calls, 2);
    // The one reference left is the test's own: neither run holds on to the action once it is
    // over.
    EXPECT_EQ(hop->getReferenceCount(), 1u);
    hop->release();
}

TEST_F(ActionRunning, AnActionAlreadyRunningIsNotAddedTwice) {
    // The refusal shows up as a recorded assertion. The list is emptied first so that the count
    // covers this test alone, and again at the end so that nothing is left for the next.
    clearRecordedAssertions();
    auto* move = MoveBy::create(0.1f, Vec2(10, 0));
    node_->runAction(move);
    node_->runAction(move);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(recordedAssertions().size(), 1u);
    frames(5);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 0));
    clearRecordedAssertions();
}

// A node's actions run in one manager: another one refuses the node while the first runs
// them, and takes it once they are done.
TEST(ActionManagerFrames, ANodeRunsItsActionsInOneManagerAtATime) {
    Director::getInstance()->reset();
    clearRecordedAssertions();
    Node* node = Node::create();
    ActionManager first;
    ActionManager second;
    first.addAction(MoveBy::create(0.1f, Vec2(10, 0)), node, false);
    second.addAction(MoveBy::create(0.1f, Vec2(0, 10)), node, false);
    EXPECT_EQ(recordedAssertions().size(), 1u);
    EXPECT_EQ(second.getNumberOfRunningActionsInTarget(node), 0u);
    first.update(0.1f);
    first.update(0.1f);
    EXPECT_EQ(first.getNumberOfRunningActionsInTarget(node), 0u);
    second.addAction(MoveBy::create(0.1f, Vec2(0, 10)), node, false);
    second.update(0.1f);
    second.update(0.1f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
    // Still the single assertion from the first refusal, so the later add was accepted.
    EXPECT_EQ(recordedAssertions().size(), 1u);
    clearRecordedAssertions();
}

// Nodes that lose their last action are swept from the list in bulk; the ones left keep
// their order and a node that starts again goes last, once.
TEST_F(ActionRunning, StoppingMostNodesKeepsTheRestInOrderAndARestartRunsOnce) {
    std::vector<int> stepped;
    std::vector<Node*> nodes;
    // A call that takes no time, repeated forever, runs once a frame. The numbers in stepped
    // therefore give the order in which the nodes are visited.
    const auto runCounter = [&stepped](Node* node, int index) {
        node->runAction(RepeatForever::create(CallFunc::create([&stepped, index] { stepped.push_back(index); })));
    };
    for (int i = 0; i < 10; ++i) {
        nodes.push_back(Node::create());
        scene_->addChild(nodes.back());
        runCounter(nodes.back(), i);
    }
    frames(2);
    stepped.clear();
    // Leaves 1, 4 and 7 running; 2 then starts again and goes behind them, which makes 1, 4, 7, 2
    // in each of the two frames. A stale entry for 2 would show up between 1 and 4.
    for (int i : {0, 2, 3, 5, 6, 8, 9}) nodes[i]->stopAllActions();
    runCounter(nodes[2], 2);
    frames(2);
    EXPECT_EQ(stepped, (std::vector<int>{1, 4, 7, 2, 1, 4, 7, 2}));
}

TEST_F(ActionRunning, StopActionRemovesOnlyThatOne) {
    auto* move = MoveBy::create(0.1f, Vec2(10, 0));
    node_->runAction(move);
    node_->runAction(FadeOut::create(0.1f));
    node_->stopAction(move);
    frames(5);
    EXPECT_EQ(node_->getPosition(), Vec2::ZERO);
    // The fade getting to 0 shows that the other action ran its full 5 frames undisturbed.
    EXPECT_EQ(node_->getOpacity(), 0);
}

// A node's first actions are kept apart from the rest: stops on both sides, between frames
// and inside one, keep the others stepping in the order run.
TEST_F(ActionRunning, ManyActionsOnANodeKeepTheirOrderWhicheverAreStopped) {
    std::vector<int> stepped;
    std::vector<Action*> actions;
    const auto counter = [&stepped](int index) {
        return RepeatForever::create(CallFunc::create([&stepped, index] { stepped.push_back(index); }));
    };
    for (int i = 0; i < 5; ++i) actions.push_back(node_->runAction(counter(i)));
    frames(1);
    node_->stopAction(actions[1]);
    node_->stopAction(actions[3]);
    bool stopped = false;
    node_->runAction(RepeatForever::create(CallFunc::create([&] {
        stepped.push_back(5);
        // The stops below may run just once: after them nothing holds those two actions, and the
        // pointers in actions must not be used again.
        if (stopped) return;
        stopped = true;
        node_->stopAction(actions[0]);
        node_->stopAction(actions[4]);
    })));
    frames(2);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 2u);
    node_->runAction(counter(6));
    frames(1);
    // Frame by frame: 0 1 2 3 4, then 0 2 4 5 with 1 and 3 stopped, then 2 5 after the callback
    // stopped 0 and 4, then 2 5 6. In the second frame 4 still steps, as the callback that stops
    // it comes later in the order.
    EXPECT_EQ(stepped, (std::vector<int>{0, 1, 2, 3, 4, 0, 2, 4, 5, 2, 5, 2, 5, 6}));
}

// ---- changes made from inside an action's own callback --------------------------------

using ActionCallbacks = RunningScene;

TEST_F(ActionCallbacks, NodeRemovedByItsOwnCallIsDeletedAfterTheStepAndRunsNothingMore) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*(Node*)> removal;
    };
    // Three ways for a node to go during its own step: through a captured pointer, through the
    // RemoveSelf action, and with its actions already stopped while the sequence holding the call
    // is still running.
    const Case cases[] = {
        {"removeFromParent", [](Node* n) { return CallFunc::create([n] { n->removeFromParent(); }); }},
        {"RemoveSelf", [](Node*) { return RemoveSelf::create(); }},
        {"stopAllActions then removeFromParent",
         [](Node*) {
             return CallFuncN::create([](Node* self) {
                 self->stopAllActions();
                 self->removeFromParent();
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool deleted = false;
        int after = 0;
        ProbeNode* probe = ProbeNode::create(&deleted);
        scene_->addChild(probe);
        probe->runAction(
            Sequence::create(DelayTime::create(0.1f), c.removal(probe), CallFunc::create([&] { ++after; }), nullptr));
        // Has most of its second left when the removal comes, so the node goes while the manager
        // still has work for it.
        probe->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
        // The delay ends on frame 5. After 4 frames the node must be alive; the fifth removes it
        // and deletes it before the frame is over. The last call of the sequence would be due in
        // that same step, yet after stays 0.
        frames(4);
        EXPECT_FALSE(deleted);
        frames(1);
        EXPECT_TRUE(deleted);
        EXPECT_EQ(after, 0);
        EXPECT_EQ(scene_->getChildren().size(), 1u);
        frames(2);
    }
}

TEST_F(ActionCallbacks, CallbackMayRemoveAnotherNodeWithActions) {
    bool deleted = false;
    ProbeNode* sibling = ProbeNode::create(&deleted);
    scene_->addChild(sibling);
    sibling->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    // sibling got its action first and so stands ahead of node_ in the manager's order. Taking it
    // out in the middle of a step must not cost node_ its second action, which still gets its 5
    // frames.
    node_->runAction(CallFunc::create([sibling] { sibling->removeFromParent(); }));
    node_->runAction(MoveBy::create(0.1f, Vec2(0, 10)));
    frames(5);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(node_->getPosition(), Vec2(0, 10));
}

TEST_F(ActionCallbacks, ActionAddedFromACallbackStartsInTheNextFrame) {
    node_->runAction(Sequence::create(DelayTime::create(0.1f),
                                      CallFunc::create([this] { node_->runAction(MoveBy::create(0.1f, Vec2(10, 0))); }),
                                      nullptr));
    // Frame 5 ends the delay and adds the move, which is the one action counted. It steps in
    // frames 6 to 10; had it begun in frame 5 the node would have left zero already, and x would
    // reach 10 a frame too soon.
    frames(5);
    EXPECT_EQ(node_->getPosition(), Vec2::ZERO);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    frames(4);
    EXPECT_LT(node_->getPosition().x, 10.0f);
    frames(1);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 0));
}

TEST_F(ActionCallbacks, SequenceStoppedAndRerunFromItsOwnCallStartsAfresh) {
    std::vector<int> callFrames;
    int frame = 0;
    // Declared before it is built because the callback captures the variable by reference and
    // reads it when it runs, by which time it points to the finished sequence.
    Sequence* loop = nullptr;
    loop = Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                callFrames.push_back(frame);
                                if (callFrames.size() < 3) {
                                    node_->stopAllActions();
                                    node_->runAction(loop);
                                }
                            }),
                            nullptr);
    // stopAllActions makes the manager let go of the sequence in the middle of its own step. This
    // hold keeps it alive, so that the callback can return into it and run it again.
    loop->retain();
    node_->runAction(loop);
    for (frame = 1; frame <= 30; ++frame) frames(1);
    // A rerun waits for the frame after the call and then needs 5 frames for the delay, so the
    // calls fall on 5, 10 and 15. The third does not restart it, and the sequence ends there.
    EXPECT_EQ(callFrames, (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    loop->release();
}

TEST_F(ActionCallbacks, RepeatForeverStoppedFromInsideItself) {
    int calls = 0;
    node_->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([&](Node* n) {
                                                                if (++calls == 2) n->stopAllActions();
                                                            }),
                                                            nullptr)));
    // The second call comes on frame 10 and stops the repeat from within; the other 20 frames must
    // add no call.
    frames(30);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionCallbacks, SceneReplacedFromACallbackTakesItsNodesAndActionsAlong) {
    bool deleted = false;
    ProbeNode* probe = ProbeNode::create(&deleted);
    scene_->addChild(probe);
    int calls = 0;
    probe->runAction(RepeatForever::create(CallFunc::create([&] {
        if (++calls == 3) Director::getInstance()->replaceScene(Scene::create());
    })));
    // The third frame replaces the scene. The count staying at 3 through the other 7 shows that
    // the action went with its node, and the flag shows that the old scene let go of the probe.
    frames(10);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(deleted);
}

}  // namespace
