/*
 * Drives the scheduler through whole director frames and checks when callbacks run, in what order,
 * and what stops or holds them. The fixture gives a test the scheduler of a freshly reset director
 * and one target, and framesWithCalls turns a growing counter into the numbers of the frames that
 * made it grow. A timer is found by its target together with a string key or a member function, so
 * scheduling the same pair again meets the timer that is already there. Most expectations are
 * therefore plain frame arithmetic at 0.02 s a frame.
 */
#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunningScene.h"
#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/GameThread.h"

using namespace engine;

namespace {

// Any reference-counted object can be a target.
class Target : public Ref {
public:
    // Not autoreleased, so the target outlives the frames a test runs and whoever made it has to
    // delete it.
    static Target* make() { return new Target(); }
    void tick(float) { ++ticks; }
    void tock(float) { ++tocks; }
    int ticks = 0;
    int tocks = 0;
};

class SchedulerFrames : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        Director::getInstance()->reset();
        // Taken after the reset, so that it is the scheduler this test's frames drive.
        scheduler_ = Director::getInstance()->getScheduler();
        target_ = Target::make();
    }
    void TearDown() override {
        delete target_;
        Director::getInstance()->reset();
    }

    // Runs frames and returns the 1-based numbers of the frames in which `calls` grew.
    std::vector<int> framesWithCalls(int count, const int& calls, float dt = kFrame) {
        std::vector<int> fired;
        for (int frame = 1; frame <= count; ++frame) {
            // `calls` refers to the counter that the callbacks change during mainLoop, so it is
            // copied first. A frame with several calls is listed once.
            const int before = calls;
            Director::getInstance()->mainLoop(dt);
            if (calls != before) fired.push_back(frame);
        }
        return fired;
    }

    Scheduler* scheduler_ = nullptr;
    Target* target_ = nullptr;
};

TEST_F(SchedulerFrames, FirstAndLaterCallsComeWhenTheirTimeHasPassed) {
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        std::vector<int> frames;
    };
    // A repeat of n means n + 1 calls. With interval 0.24 and a tiny delay, frame 1 already passes
    // the delay, and 12 frames of 0.02 make each further interval: 1, 13, 25. With delay 0.5 the
    // first call comes in frame 25, and then 50 frames make each second: 75, 125, 175.
    const Case cases[] = {
        {0.0f, 2, 0.0f, {1, 2, 3}},           // every frame
        {0.1f, 1, 0.0f, {5, 10}},             // 5 x 0.02 reaches 0.1 exactly
        {1.0f, 0, 0.0f, {50}},                // once
        {0.24f, 2, 0.000001f, {1, 13, 25}},   // a tiny delay brings the first call at once
        {1.0f, 3, 0.5f, {25, 75, 125, 175}},  // first after the delay, then each interval
        {0.0f, 0, 2.0f, {100}},               // scheduleOnce with a delay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interval << " " << c.repeat << " " << c.delay);
        int calls = 0;
        scheduler_->schedule([&](float) { ++calls; }, target_, c.interval, c.repeat, c.delay, false, "timer");
        // The latest expected call is in frame 175, so 200 frames also show that no extra call
        // follows.
        EXPECT_EQ(framesWithCalls(200, calls), c.frames);
        // A timer goes away with its last call. That frees the key for the next row and leaves no
        // callback behind that refers to this row's `calls`.
        EXPECT_FALSE(scheduler_->isScheduled("timer", target_));
    }
}

TEST_F(SchedulerFrames, CallbackGetsTheTimeSinceItsLastCall) {
    std::vector<float> received;
    // Two frames make 0.04, short of the interval of 0.05. The third brings 0.08, and the callback
    // gets all of it, not the interval. The last frame is long enough for two intervals, yet a
    // single call gets the whole 0.1.
    scheduler_->schedule([&](float dt) { received.push_back(dt); }, target_, 0.05f, 1, 0.0f, false, "timer");
    Director::getInstance()->mainLoop(0.02f);
    Director::getInstance()->mainLoop(0.02f);
    Director::getInstance()->mainLoop(0.04f);  // 0.08: the call, at most one per frame
    Director::getInstance()->mainLoop(0.1f);   // 0.1 more
    EXPECT_EQ(received, (std::vector<float>{0.08f, 0.1f}));
}

TEST_F(SchedulerFrames, TimerScheduledDuringAFrameWaitsForTheNextFrame) {
    struct Source {
        const char* name;
        std::function<void(std::function<void()>)> during;
    };
    // The frame's own pass never runs a timer that frame scheduled, whichever step did it.
    Target* other = Target::make();
    const Source sources[] = {
        {"game-thread queue", [](std::function<void()> schedule) { runOnGameThread(std::move(schedule)); }},
        {"scheduler pass",
         [&](std::function<void()> schedule) {
             scheduler_->schedule([schedule](float) { schedule(); }, other, 0.0f, 0, 0.0f, false, "outer");
         }},
    };
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        int calls = 0;
        int scheduledIn = 0;
        int frame = 0;
        source.during([&] {
            // `frame` is captured by reference, so this notes the number of the frame in progress
            // when the timer is scheduled.
            scheduledIn = frame;
            scheduler_->schedule([&](float) { ++calls; }, target_, 0.0f, 0, 0.0f, false, "inner");
        });
        for (frame = 1; frame <= 3 && calls == 0; ++frame) Director::getInstance()->mainLoop(kFrame);
        EXPECT_EQ(calls, 1);
        // The loop counts up once more after the frame that made the call, hence the - 1. If the
        // timer is scheduled in frame 1, it runs in frame 2 and the loop leaves `frame` at 3.
        EXPECT_EQ(frame - 1, scheduledIn + 1);
    }
    delete other;
}

// Pending: not looked at by a pass yet, so scheduling it afresh would change nothing.
TEST_F(SchedulerFrames, ATimerIsPendingUntilAPassHasLookedAtIt) {
    // A key that was never scheduled is not pending either.
    EXPECT_FALSE(scheduler_->isPending("timer", target_));
    scheduler_->schedule([](float) {}, target_, 1.0f, false, "timer");
    EXPECT_TRUE(scheduler_->isPending("timer", target_));
    // One frame is far short of the interval of 1 s: being looked at ends the pending state, no
    // call is needed.
    Director::getInstance()->mainLoop(kFrame);
    EXPECT_FALSE(scheduler_->isPending("timer", target_));
    EXPECT_TRUE(scheduler_->isScheduled("timer", target_));

    // "late" is added while the pass is already running, so that pass leaves it pending and the
    // pass of the next frame is the first to look at it.
    scheduler_->schedule([&](float) { scheduler_->schedule([](float) {}, target_, 1.0f, false, "late"); }, target_,
                         0.0f, 0, 0.0f, false, "outer");
    Director::getInstance()->mainLoop(kFrame);
    EXPECT_TRUE(scheduler_->isPending("late", target_));
    Director::getInstance()->mainLoop(kFrame);
    EXPECT_FALSE(scheduler_->isPending("late", target_));
}

TEST_F(SchedulerFrames, SchedulingAKeyAgainKeepsOneTimerWithTheNewInterval) {
    int calls = 0;
    scheduler_->schedule([&](float) { ++calls; }, target_, 1.0f, false, "timer");
    framesWithCalls(10, calls);  // 0.2 s counted so far
    // This callback would add 100, so the sum shows which of the two functions the timer runs.
    scheduler_->schedule([&](float) { calls += 100; }, target_, 0.3f, false, "timer");
    // The 0.2 s already counted are kept: 5 more frames reach the new interval of 0.3, and 15
    // further frames reach it again in frame 20. A timer started afresh would first fire in frame
    // 15.
    EXPECT_EQ(framesWithCalls(20, calls), (std::vector<int>{5, 20}));
    EXPECT_EQ(calls, 2);  // the first callback stayed

    // A pending one-shot scheduled twice in one frame runs once.
    int once = 0;
    scheduler_->schedule([&](float) { ++once; }, target_, 0.0f, 0, 0.0f, false, "once");
    scheduler_->schedule([&](float) { ++once; }, target_, 0.0f, 0, 0.0f, false, "once");
    framesWithCalls(3, once);
    EXPECT_EQ(once, 1);
}

TEST_F(SchedulerFrames, OneShotScheduledAgainFromItsOwnCallbackRunsAgain) {
    int calls = 0;
    // The function schedules itself by name, so it has to be a variable that outlives the timers.
    // During its single call the old timer must not swallow the new one as a repeat of the same
    // key. The new one waits for the next frame, which gives frames 1, 2 and 3.
    std::function<void(float)> again = [&](float) {
        if (++calls < 3) scheduler_->schedule(again, target_, 0.0f, 0, 0.0f, false, "again");
    };
    scheduler_->schedule(again, target_, 0.0f, 0, 0.0f, false, "again");
    EXPECT_EQ(framesWithCalls(5, calls), (std::vector<int>{1, 2, 3}));
}

TEST_F(SchedulerFrames, UnschedulingInsideACallbackStopsAtOnce) {
    int own = 0;
    int later = 0;
    scheduler_->schedule(
        [&](float) {
            // "own" was scheduled first and so runs first in a pass. In the third pass it removes
            // "later" before that timer's turn, which leaves "later" at two calls. The closure
            // still reads its captures after unscheduling itself, so the scheduler must keep it
            // alive until it returns.
            if (++own == 3) {
                scheduler_->unschedule("own", target_);
                scheduler_->unschedule("later", target_);  // due in this very pass
            }
        },
        target_, 0.0f, false, "own");
    scheduler_->schedule([&](float) { ++later; }, target_, 0.0f, false, "later");
    framesWithCalls(6, own);
    EXPECT_EQ(own, 3);
    EXPECT_EQ(later, 2);

    // Everything of the target, from inside one of its callbacks.
    int a = 0;
    int b = 0;
    scheduler_->schedule(
        [&](float) {
            ++a;
            scheduler_->unscheduleAllForTarget(target_);
        },
        target_, 0.0f, false, "a");
    scheduler_->schedule([&](float) { ++b; }, target_, 0.0f, false, "b");
    // The update counts into the same `b` as the second timer, so a zero at the end shows that
    // neither ran, not even in the pass that was under way.
    scheduler_->scheduleUpdate(target_, 0, false, [&](float) { ++b; });
    framesWithCalls(3, a);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST_F(SchedulerFrames, TimersDueTogetherRunInTheOrderScheduled) {
    Target* second = Target::make();
    Target* third = Target::make();
    std::vector<std::string> order;
    // The three timers share a key but not a target, so they are separate. Five frames of 0.02
    // reach 0.1 once, and each callback notes itself a single time.
    scheduler_->schedule([&](float) { order.push_back("first"); }, target_, 0.1f, false, "t");
    scheduler_->schedule([&](float) { order.push_back("second"); }, second, 0.1f, false, "t");
    scheduler_->schedule([&](float) { order.push_back("third"); }, third, 0.1f, false, "t");
    scheduler_->schedule([&](float) { order.push_back("first again"); }, target_, 0.1f, false, "t");  // keeps its place
    for (int i = 0; i < 5; ++i) Director::getInstance()->mainLoop(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    delete second;
    delete third;
}

TEST_F(SchedulerFrames, PassRunsTimersThenUpdatesByPriorityThenActions) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // One frame makes the scene the running one before the node and its action join it.
    Director::getInstance()->mainLoop(kFrame);
    Node* node = Node::create();
    scene->addChild(node);

    std::vector<std::string> order;
    Target* early = Target::make();
    Target* late = Target::make();
    // The steps are set up in a different order from the one they must run in: the action first,
    // priority 5 before -1, and the timer after both updates. The expected order can't come from
    // the order of registration.
    node->runAction(CallFunc::create([&] { order.push_back("action"); }));
    scheduler_->scheduleUpdate(late, 5, false, [&](float) { order.push_back("update 5"); });
    scheduler_->scheduleUpdate(early, -1, false, [&](float) { order.push_back("update -1"); });
    scheduler_->schedule([&](float) { order.push_back("timer"); }, target_, 0.0f, 0, 0.0f, false, "t");
    // `late` already has an update, so this function is ignored and "second update" must not show
    // up in the list.
    scheduler_->scheduleUpdate(late, 5, false, [&](float) { order.push_back("second update"); });  // one per target
    Director::getInstance()->mainLoop(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "update -1", "update 5", "action"}));
    delete early;
    delete late;
}

TEST_F(SchedulerFrames, TimeScaleStretchesEveryTimer) {
    struct Case {
        float scale;
        int frame;
    };
    // At scale 0.2 a frame counts as 0.004 s, so one second takes 250 frames. At 3.0 it counts as
    // 0.06 s: 16 frames make 0.96, and the 17th passes the second with 1.02.
    const Case cases[] = {{1.0f, 50}, {0.2f, 250}, {3.0f, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        scheduler_->setTimeScale(c.scale);
        int calls = 0;
        float received = 0.0f;
        scheduler_->schedule(
            [&](float dt) {
                ++calls;
                received = dt;
            },
            target_, 1.0f, 0, 0.0f, false, "t");
        EXPECT_EQ(framesWithCalls(300, calls), std::vector<int>{c.frame});
        // The callback is given scaled time with the overshoot included: 17 x 0.02 x 3 is 1.02,
        // not 1.
        EXPECT_NEAR(received, c.frame * kFrame * c.scale, 1e-5);
    }
}

TEST_F(SchedulerFrames, PausedTargetsKeepTheirTimeAndResumeWhereTheyStopped) {
    int calls = 0;
    scheduler_->schedule([&](float) { ++calls; }, target_, 1.0f, 0, 0.0f, false, "t");
    framesWithCalls(25, calls);
    scheduler_->pauseTarget(target_);
    EXPECT_TRUE(scheduler_->isTargetPaused(target_));
    EXPECT_TRUE(framesWithCalls(100, calls).empty());
    scheduler_->resumeTarget(target_);
    // The 25 frames before the pause counted 0.5 s and the 100 paused ones nothing, so 25 more
    // complete the second. Had the paused time counted, the call would come in the first frame
    // after resuming.
    EXPECT_EQ(framesWithCalls(30, calls), std::vector<int>{25});
}

TEST_F(SchedulerFrames, PauseAllReturnsOnlyTheTargetsItPaused) {
    Target* asleep = Target::make();
    Target* later = Target::make();
    int awake = 0;
    int sleeping = 0;
    scheduler_->schedule([&](float) { ++awake; }, target_, 0.0f, false, "t");
    // The `true` schedules this timer already paused. Its target is therefore not among those that
    // pauseAllTargets pauses itself.
    scheduler_->schedule([&](float) { ++sleeping; }, asleep, 0.0f, true, "t");

    const std::set<Ref*> paused = scheduler_->pauseAllTargets();
    EXPECT_EQ(paused.count(target_), 1u);
    EXPECT_EQ(paused.count(asleep), 0u);
    // Scheduled after the pause began: runs during it.
    int during = 0;
    scheduler_->schedule([&](float) { ++during; }, later, 0.0f, false, "t");
    framesWithCalls(3, awake);
    EXPECT_EQ(awake, 0);
    EXPECT_EQ(during, 3);

    // Resuming just the returned set matters: `asleep` was paused for its own reason and must stay
    // so, as `sleeping` at zero shows below.
    scheduler_->resumeTargets(paused);
    framesWithCalls(2, awake);
    EXPECT_EQ(awake, 2);
    EXPECT_EQ(sleeping, 0);
    delete asleep;
    delete later;
}

TEST_F(SchedulerFrames, PauseAllAlsoHoldsActions) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop(kFrame);
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    // No timer ticks `target_` in this test. Its counter merely fills the parameter while the
    // frames run.
    framesWithCalls(10, target_->ticks);
    const std::set<Ref*> paused = scheduler_->pauseAllTargets();
    framesWithCalls(10, target_->ticks);
    // Ten frames are 0.2 s of a move that takes 1 s, so 20 of the 100 units are done. The ten
    // paused frames add nothing, and the 40 after resuming make up the missing 0.8 s.
    EXPECT_FLOAT_EQ(node->getPositionX(), 20.0f);
    scheduler_->resumeTargets(paused);
    framesWithCalls(40, target_->ticks);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
}

TEST_F(SchedulerFrames, DeletedTargetGetsNoLateCall) {
    Target* doomed = Target::make();
    int calls = 0;
    scheduler_->schedule([&](float) { ++calls; }, doomed, 0.0f, false, "t");
    scheduler_->scheduleUpdate(doomed, 0, false, [&](float) { ++calls; });
    // Nothing is unscheduled by hand: the deletion itself has to end both the timer and the
    // update, or the next pass would call for a dead target.
    delete doomed;
    framesWithCalls(3, calls);
    EXPECT_EQ(calls, 0);

    // Deleted from inside its own callback.
    Target* self = Target::make();
    scheduler_->schedule(
        [&](float) {
            ++calls;
            // The timer is an endless one, so its count of one shows that it went with its target.
            // After this line the pass must not use the target again.
            delete self;
        },
        self, 0.0f, false, "t");
    framesWithCalls(3, calls);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerFrames, MemberCallbacksAreTheirOwnKeys) {
    scheduler_->schedule(&Target::tick, target_, 0.0f, false);
    scheduler_->schedule(&Target::tock, target_, 0.0f, false);
    // The target and the member function together make the key, so this adds no second timer and
    // two frames give 2 ticks, not 4.
    scheduler_->schedule(&Target::tick, target_, 0.0f, false);  // the same callback again
    EXPECT_TRUE(scheduler_->isScheduled(&Target::tick, target_));
    framesWithCalls(2, target_->ticks);
    EXPECT_EQ(target_->ticks, 2);
    scheduler_->unschedule(&Target::tick, target_);
    EXPECT_FALSE(scheduler_->isScheduled(&Target::tick, target_));
    framesWithCalls(2, target_->ticks);
    EXPECT_EQ(target_->ticks, 2);
    // "tock" stayed scheduled when "tick" was removed, so it ran in all four frames.
    EXPECT_EQ(target_->tocks, 4);
}

TEST_F(SchedulerFrames, EndingTimersAreOneShotsAndCountedRepeats) {
    scheduler_->schedule(&Target::tick, target_, 0.1f, false);
    EXPECT_FALSE(scheduler_->hasEndingTimers(target_));
    scheduler_->schedule(&Target::tock, target_, 0.0f, 1, 0.0f, false);  // two calls
    EXPECT_TRUE(scheduler_->hasEndingTimers(target_));
    scheduler_->pauseTarget(target_);
    // A paused target reports no ending timers although its timer still exists, since that timer
    // can't come to its end while it is held.
    EXPECT_FALSE(scheduler_->hasEndingTimers(target_));
    scheduler_->resumeTarget(target_);
    framesWithCalls(1, target_->tocks);
    // A repeat of 1 means two calls. After one frame one call is still due, and the second frame
    // ends the timer.
    EXPECT_TRUE(scheduler_->hasEndingTimers(target_));
    framesWithCalls(1, target_->tocks);
    EXPECT_EQ(target_->tocks, 2);
    EXPECT_FALSE(scheduler_->hasEndingTimers(target_));
    EXPECT_TRUE(scheduler_->isScheduled(&Target::tick, target_));
}

TEST_F(SchedulerFrames, AnEndlessRepeatAwaitsItsFirstCallUntilItTicks) {
    scheduler_->schedule(&Target::tock, target_, 0.0f, 1, 0.0f, false);
    EXPECT_FALSE(scheduler_->hasRepeatsBeforeTheirFirstCall(target_)) << "a counted repeat is no endless one";
    scheduler_->schedule(&Target::tick, target_, 0.0f, kRepeatForever, 0.1f, false);  // ticks after its delay
    EXPECT_TRUE(scheduler_->hasRepeatsBeforeTheirFirstCall(target_));
    scheduler_->pauseTarget(target_);
    EXPECT_FALSE(scheduler_->hasRepeatsBeforeTheirFirstCall(target_));
    scheduler_->resumeTarget(target_);
    // The answer must stay true before each frame up to the first tick. The limit of ten frames,
    // twice the delay of 0.1 s, keeps a timer that never ticks from looping forever.
    for (int frame = 0; frame < 10 && target_->ticks == 0; ++frame) {
        EXPECT_TRUE(scheduler_->hasRepeatsBeforeTheirFirstCall(target_));
        framesWithCalls(1, target_->ticks);
    }
    EXPECT_EQ(target_->ticks, 1);
    EXPECT_FALSE(scheduler_->hasRepeatsBeforeTheirFirstCall(target_));
    // Scheduled again under its key it keeps its calls.
    scheduler_->schedule(&Target::tick, target_, 1.0f, false);
    // Only the interval changed. The timer has already ticked, so its new wait of 1 s is not a
    // wait for a first call.
    EXPECT_FALSE(scheduler_->hasRepeatsBeforeTheirFirstCall(target_));
}

}  // namespace
