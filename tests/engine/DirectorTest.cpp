/*
 * Exercises the director's scene stack and its frame loop. Scenes that log their lifecycle hooks
 * show when a switch happens: calls change the stack at once, but the running scene changes only
 * after the timers of the frame have run. Further tests cover fades, stopping the loop, the queue
 * that brings work to the game thread and the state after a reset. The director is shared by the
 * whole process, so each test resets it before and after.
 */
#include "engine/Director.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "HookRecorder.h"
#include "engine/Actions.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/GameThread.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TransitionFade.h"
#include "engine/View.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

// Shared ground for the stack and frame tests: named scenes write into one hook log, and tests
// take the lines out to compare them in order.
class SceneStack : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        director_ = Director::getInstance();
        director_->reset();
    }
    void TearDown() override { director_->reset(); }

    RecordingScene* scene(const std::string& name, bool* deleted = nullptr) {
        return RecordingScene::create(name, &hooks_, deleted);
    }
    void frame() { director_->mainLoop(kFrame); }
    // Makes `name` the running scene with a fresh log.
    RecordingScene* running(const std::string& name) {
        RecordingScene* first = scene(name);
        director_->runWithScene(first);
        // The scene is entered by this frame, not by the call before it; taking the log afterwards
        // throws away the lines of that entry.
        frame();
        hooks_.take();
        return first;
    }
    // Runs `change` from a timer, as game code would, and checks nothing switched inside
    // the pass.
    void changeDuringPass(std::function<void()> change) {
        // Remembered before the frame, because the timer compares against it right after making
        // the change. The hook log has to be empty at this point, or the check inside the timer
        // fails.
        Scene* before = director_->getRunningScene();
        // With a repeat count of 0 the timer fires once, so the change is not asked for again in
        // later frames.
        director_->getScheduler()->schedule(
            [this, change, before](float) {
                change();
                EXPECT_EQ(director_->getRunningScene(), before);
                EXPECT_TRUE(hooks_.lines.empty());
            },
            director_, 0.0f, 0, 0.0f, false, "change");
        // Runs the timer and then the switch it asked for, so callers can read the new hook lines
        // straight after.
        frame();
    }

    Director* director_ = nullptr;
    HookLog hooks_;
};

TEST_F(SceneStack, RunWithSceneStartsAfterTheFirstPass) {
    RecordingScene* first = scene("A");
    director_->runWithScene(first);
    // The call has only stored the scene; it is neither running nor entered before a frame has
    // passed.
    EXPECT_EQ(director_->getRunningScene(), nullptr);
    frame();
    EXPECT_EQ(director_->getRunningScene(), first);
    EXPECT_EQ(hooks_.take(), (Lines{"A enter", "A didFinish"}));
}

TEST_F(SceneStack, ReplaceExitsAndReleasesTheOldScene) {
    running("A");
    bool deleted = false;
    changeDuringPass([&] { director_->replaceScene(scene("B", &deleted)); });
    // The old scene is gone through completely, exit and cleanup, before the new one enters.
    EXPECT_EQ(hooks_.take(), (Lines{"A exit", "A cleanup", "B enter", "B didFinish"}));
    EXPECT_EQ(director_->getSceneStack().size(), 1u);
    EXPECT_FALSE(deleted);
}

TEST_F(SceneStack, PushCoversAndPopReturns) {
    bool deleted = false;
    RecordingScene* a = running("A");
    changeDuringPass([&] { director_->pushScene(scene("B", &deleted)); });
    // The covered scene exits without a cleanup, which is how it keeps its timers and actions for
    // its return.
    EXPECT_EQ(hooks_.take(), (Lines{"A exit", "B enter", "B didFinish"}));
    EXPECT_EQ(director_->getSceneStack().size(), 2u);

    changeDuringPass([&] { director_->popScene(); });
    EXPECT_EQ(hooks_.take(), (Lines{"B exit", "B cleanup", "A enter", "A didFinish"}));
    EXPECT_EQ(director_->getRunningScene(), a);
    // Nobody else holds the popped scene, so the switch back also deletes it.
    EXPECT_TRUE(deleted);
}

TEST_F(SceneStack, PopToRootExitsTheTopAndCleansEveryCoveredScene) {
    running("A");
    director_->pushScene(scene("B"));
    frame();
    director_->pushScene(scene("C"));
    frame();
    hooks_.take();
    changeDuringPass([&] { director_->popToRootScene(); });
    // The top scene was running and gets both exit and cleanup. B had already exited when C
    // covered it, so it only gets its cleanup.
    EXPECT_EQ(hooks_.take(), (Lines{"C exit", "C cleanup", "B cleanup", "A enter", "A didFinish"}));
    EXPECT_EQ(director_->getSceneStack().size(), 1u);
}

TEST_F(SceneStack, StackChangesAtTheCallSoLaterCallsSeeIt) {
    struct Case {
        const char* name;
        std::function<void()> calls;
        Lines hooks;
    };
    // Both cases start from the stack A, B. Popping leaves A at once, and the replace then swaps A
    // for C. The switch comes only after both calls, so A is cleaned up without ever entering
    // again.
    const Case cases[] = {
        {"pop then replace: the scene under the popped one is replaced",
         [this] {
             director_->popScene();
             director_->replaceScene(scene("C"));
         },
         {"B exit", "B cleanup", "A cleanup", "C enter", "C didFinish"}},
        {"pop to root then replace: one scene is left",
         [this] {
             director_->popToRootScene();
             director_->replaceScene(scene("C"));
         },
         {"B exit", "B cleanup", "A cleanup", "C enter", "C didFinish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test and therefore one fixture, so each has to start from a fresh
        // director.
        director_->reset();
        running("A");
        director_->pushScene(scene("B"));
        frame();
        hooks_.take();
        changeDuringPass(c.calls);
        EXPECT_EQ(hooks_.take(), c.hooks);
        EXPECT_EQ(director_->getSceneStack().size(), 1u);
    }
}

TEST_F(SceneStack, SceneAskedForInsideASceneHookSwitchesInTheNextFrame) {
    struct Forwarding : Scene {
        Scene* next = nullptr;
        void onEnter() override {
            Scene::onEnter();
            // Called while the director is still switching to this scene. The request must wait
            // for the next frame and not upset the switch in progress.
            Director::getInstance()->replaceScene(next);
        }
    };
    auto* forwarding = new Forwarding();
    forwarding->init();
    forwarding->autorelease();
    // Has to be set before the scene runs, as its onEnter passes the pointer on.
    forwarding->next = scene("B");
    director_->runWithScene(forwarding);
    frame();
    EXPECT_EQ(director_->getRunningScene(), forwarding);
    frame();
    EXPECT_EQ(hooks_.take(), (Lines{"B enter", "B didFinish"}));
}

TEST_F(SceneStack, FadeEntersAtItsStartAndFinishesAtItsEnd) {
    running("A");
    RecordingScene* b = scene("B");
    changeDuringPass([&] { director_->replaceScene(TransitionFade::create(0.5f, b)); });
    EXPECT_EQ(hooks_.take(), (Lines{"B enter"}));
    // During the fade the running scene is the transition itself, not the scene it leads to.
    EXPECT_NE(director_->getRunningScene(), b);

    // 24 of the 25 frames without any hook: the old scene stays entered until the fade ends.
    for (int i = 0; i < 24; ++i) frame();
    EXPECT_TRUE(hooks_.lines.empty());
    frame();  // 25 x 0.02 = 0.5 s
    EXPECT_EQ(hooks_.take(), (Lines{"A exit", "A cleanup", "B didFinish"}));
    EXPECT_EQ(director_->getRunningScene(), b);
    // At the end the new scene takes the transition's place on the stack.
    EXPECT_EQ(director_->getSceneStack(), (std::vector<Scene*>{b}));
}

TEST_F(SceneStack, PushedFadeKeepsTheCoveredScene) {
    running("A");
    RecordingScene* b = scene("B");
    director_->pushScene(TransitionFade::create(0.1f, b));
    // One frame to start the transition and five for its 0.1 s.
    for (int i = 0; i < 6; ++i) frame();
    // No cleanup for A: a pushed fade ends in an exit alone, so the pop below can enter A again.
    EXPECT_EQ(hooks_.take(), (Lines{"B enter", "A exit", "B didFinish"}));
    changeDuringPass([&] { director_->popScene(); });
    EXPECT_EQ(hooks_.take(), (Lines{"B exit", "B cleanup", "A enter", "A didFinish"}));
}

TEST_F(SceneStack, NoTouchReachesEitherSceneDuringAFade) {
    running("A");
    RecordingScene* b = scene("B");
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) { return ++touches > 0; };
    // The listener belongs to the new scene, which has already entered when the first tap comes,
    // so only the fade can keep the touch away.
    director_->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, b);
    director_->replaceScene(TransitionFade::create(0.1f, b));
    frame();
    tap(Vec2(10, 10));
    frame();
    EXPECT_EQ(touches, 0);
    for (int i = 0; i < 5; ++i) frame();
    tap(Vec2(10, 10));
    frame();
    // Exactly 1: the second tap arrives, and the first was dropped, not held back until the fade
    // was over.
    EXPECT_EQ(touches, 1);
}

TEST_F(SceneStack, PoppingTheOnlySceneEnds) {
    running("A");
    std::vector<int> statuses;
    // The hook receives the exit status, so the test can see the end of the game as a recorded
    // number.
    director_->setExitHook([&](int status) { statuses.push_back(status); });
    director_->popScene();
    // Set up before the frame, since the pop ends the game, and logs it, only there.
    LogCapture capture;
    frame();
    EXPECT_EQ(statuses, std::vector<int>{0});
    EXPECT_TRUE(capture.contains("ended with status 0"));
    EXPECT_FALSE(director_->isAnimationRunning());
}

class Frames : public SceneStack {};

TEST_F(Frames, StoppedLoopRunsNothingAndDropsInput) {
    RecordingScene* a = running("A");
    int ticks = 0;
    int touches = 0;
    int queued = 0;
    a->schedule([&](float) { ++ticks; }, "tick");
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) { return ++touches > 0; };
    director_->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, a);

    // The tap and the queued work both come while the loop is stopped, but they are treated
    // differently, as the checks after the restart show.
    director_->stopAnimation();
    tap(Vec2(1, 1));
    runOnGameThread([&] { ++queued; });
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(queued, 0);

    director_->startAnimation();
    frame();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(touches, 0);  // the tap came while stopped
    EXPECT_EQ(queued, 1);   // queued work waits for the loop
}

TEST_F(Frames, GameThreadQueueFedFromAnotherThreadRunsInOrderInTheNextFrame) {
    std::vector<int> order;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) runOnGameThread([&order, i] { order.push_back(i); });
        done = true;
    });
    // After the join all 100 entries are queued, so the single frame below must run them all. The
    // list is filled only by that frame, on this thread, and needs no lock.
    worker.join();
    ASSERT_TRUE(done);
    // Queueing alone runs nothing, least of all on the worker's thread.
    EXPECT_TRUE(order.empty());
    frame();
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
}

// Work handed off the game thread is awaited while it is held, even with a result of its
// own queued already, so that all it hands back lands in one frame; a moved hold counts
// once, and letting go of the last one ends the wait.
TEST_F(Frames, AwaitedWorkIsWaitedForUntilItsHoldIsLetGo) {
    EXPECT_FALSE(awaitsWorkOffGameThread());
    {
        AwaitedWork download;
        EXPECT_TRUE(awaitsWorkOffGameThread());
        int ran = 0;
        runOnGameThread([&] { ++ran; });
        EXPECT_TRUE(awaitsWorkOffGameThread());  // a second picture may still come
        // The frame runs the queued result, yet the wait goes on, because it hangs on the hold and
        // not on the queue.
        frame();
        EXPECT_EQ(ran, 1);
        EXPECT_TRUE(awaitsWorkOffGameThread());

        AwaitedWork moved = std::move(download);
        AwaitedWork unpack;
        // Two holds are open here. The assignment lets go of the one moved had and takes over
        // unpack's, so one is left and the wait continues.
        moved = std::move(unpack);
        EXPECT_TRUE(awaitsWorkOffGameThread());
        // The last hold moves into the thread's function and is let go when the thread is done
        // with it. The three variables still in scope hold nothing any more.
        std::thread worker([hold = std::move(moved)] {});
        worker.join();
        EXPECT_FALSE(awaitsWorkOffGameThread());
    }
    EXPECT_FALSE(awaitsWorkOffGameThread());
}

// Runs the queue on a thread of its own; false when the drain has not returned in time.
bool drainWithin(std::chrono::seconds limit) {
    // Shared with the thread, because after a timeout this function returns while the thread may
    // still be stuck in the drain and could set the promise later. It is detached for the same
    // reason: a join would wait as long as the drain does.
    auto drained = std::make_shared<std::promise<void>>();
    std::future<void> done = drained->get_future();
    std::thread([drained] {
        drainGameThreadQueue();
        drained->set_value();
    }).detach();
    return done.wait_for(limit) == std::future_status::ready;
}

// Exits 0 when work queued from queued work runs in the next drain, not in this one.
void queueFromQueuedWorkAndExit() {
    std::vector<int> order;
    runOnGameThread([&order] {
        order.push_back(1);
        runOnGameThread([&order] { order.push_back(2); });
    });
    // If the drain is stuck, the process has to end at once without waiting for that thread, which
    // is what _Exit does: it runs no destructors or exit handlers.
    if (!drainWithin(std::chrono::seconds(20))) {
        std::fprintf(stderr, "the drain never returned\n");
        std::_Exit(2);
    }
    // The list is read only after a drain has returned in time, so the other thread is no longer
    // writing. The first drain must leave just 1, the second 1 and 2.
    const bool firstDrain = order == std::vector<int>{1};
    const bool secondDrain = drainWithin(std::chrono::seconds(20)) && order == std::vector<int>{1, 2};
    std::_Exit(firstDrain && secondDrain ? 0 : 1);
}

// Work that queues more work, as a reply handler that hands on to the next frame does: the
// queue is free while the work runs. Run in a child process, so that a drain stuck on its
// own lock fails this test alone.
TEST(GameThreadQueue, WorkQueuedFromQueuedWorkRunsInTheNextDrain) {
    // The threadsafe style starts the test program anew for the child instead of only forking,
    // which matters as other tests and this one use threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(queueFromQueuedWorkAndExit(), ::testing::ExitedWithCode(0), "");
}

TEST_F(Frames, MainLoopWithoutDtUsesTheFrameInterval) {
    director_->setAnimationInterval(0.02f);
    std::vector<float> received;
    director_->getScheduler()->schedule([&](float dt) { received.push_back(dt); }, director_, 0.0f, 0, 0.0f, false,
                                        "t");
    // Without an argument the step is the configured interval, not measured time, so the timer
    // receives exactly 0.02.
    director_->mainLoop();
    EXPECT_EQ(received, std::vector<float>{0.02f});
}

TEST_F(Frames, ResetLeavesAFreshDirector) {
    RecordingScene* a = running("A");
    // Everything set from here on differs from its default, so a value the reset forgot would show
    // in the checks below.
    director_->setView(View::create("test"));
    director_->setAnimationInterval(0.02f);
    director_->setContentScaleFactor(2.0f);
    director_->getScheduler()->setTimeScale(3.0f);
    a->schedule([](float) {}, "tick");
    director_->reset();
    // The running scene is taken down properly, with its hooks, and not just dropped.
    EXPECT_EQ(hooks_.take(), (Lines{"A exit", "A cleanup"}));
    EXPECT_EQ(director_->getRunningScene(), nullptr);
    EXPECT_TRUE(director_->getSceneStack().empty());
    EXPECT_EQ(director_->getView(), nullptr);
    // The size comes from the view, so without one it is zero.
    EXPECT_EQ(director_->getWinSize(), Size::ZERO);
    EXPECT_FLOAT_EQ(director_->getAnimationInterval(), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(director_->getContentScaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(director_->getScheduler()->getTimeScale(), 1.0f);
    EXPECT_TRUE(director_->isAnimationRunning());
}

}  // namespace

namespace {

// An action and a timer of the same length, started together from a timer, end in the same frame.
TEST(DirectorFrame, ActionStartedInAPassEndsWithATimerStartedWithIt) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    director->runWithScene(scene);
    director->mainLoop(0.02f);

    // The callbacks copy the current frame number into the other two; 0 means not fired, as the
    // loop counts from 1.
    int frame = 0, actionFrame = 0, timerFrame = 0;
    // The outer timer puts both starts into the same pass. The order of timers and actions within
    // a frame could otherwise give one of them a frame's head start.
    node->scheduleOnce(
        [&](float) {
            node->runAction(engine::Sequence::create(
                {engine::DelayTime::create(0.2f), engine::CallFunc::create([&] { actionFrame = frame; })}));
            node->scheduleOnce([&](float) { timerFrame = frame; }, 0.2f, "timer");
        },
        0.0f, "start");
    // 0.2 s take about ten frames, so 30 leave plenty of room for both to end.
    for (frame = 1; frame <= 30; ++frame) director->mainLoop(0.02f);
    // Without this check the comparison below would also pass if neither had fired, with both at
    // 0.
    EXPECT_NE(actionFrame, 0);
    EXPECT_EQ(actionFrame, timerFrame);
    director->reset();
}

}  // namespace
