/*
 * Checks the action classes by running them on nodes frame by frame and reading the node, or a log
 * filled by callbacks, at exact frames. A table first proves that the single actions and easings
 * end on exact values in the frame their time is up. Later tests nest actions in sequences, spawns
 * and repeats and count the frames in which calls fire. The last part defines an action subclass
 * that logs what the engine passes to it. All of them rest on the fixture's 0.02 s frame, so a
 * duration divided by 0.02 gives the expected frame count.
 */
#include "engine/Actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RunningScene.h"
#include "engine/Easing.h"
#include "engine/ProgressTimer.h"

using namespace engine;

namespace {

using ActionFamilies = RunningScene;

// One row of the table: how to set up the node, which action to run, how long it takes and what it
// must leave behind.
struct FinalValueCase {
    const char* name;
    // Runs before the action is started, so actions that work from the node's current values find
    // these.
    std::function<void(Node&)> prepare;
    // A factory rather than a ready action, so each action is created only when its own case comes
    // up.
    std::function<Action*()> make;
    // Duration divided by 0.02, rounded up: 0.3 s gives 15, while 0.15 s gives 7.5 and so 8.
    // Instant actions and a duration of 0 take 1.
    int frames;  // of 0.02 s, until the action is done
    std::function<void(const Node&)> check;
};

// Compares floats with EXPECT_EQ on purpose: an action has to set its end value itself in the last
// frame, as a sum of small steps would miss it by rounding.
TEST_F(ActionFamilies, EndOnExactValuesInTheFrameTheirTimeIsUp) {
    const auto none = [](Node&) {};
    // Expected values of relative actions are written as the same float arithmetic on start and
    // change, such as 1.7f + 10.1f, since a rounded decimal literal could differ in the last bit.
    const FinalValueCase cases[] = {
        {"MoveTo", [](Node& n) { n.setPosition(Vec2(3, 4)); }, [] { return MoveTo::create(0.3f, Vec2(30.7f, -7.3f)); },
         15, [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(30.7f, -7.3f)); }},
        {"MoveBy", [](Node& n) { n.setPosition(Vec2(1.7f, 2.2f)); },
         [] { return MoveBy::create(0.5f, Vec2(10.1f, 3.3f)); }, 25,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(1.7f + 10.1f, 2.2f + 3.3f)); }},
        {"JumpTo", none, [] { return JumpTo::create(0.4f, Vec2(100.3f, 50.1f), 30, 2); }, 20,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100.3f, 50.1f)); }},
        {"JumpBy", [](Node& n) { n.setPosition(Vec2(5, 5)); },
         [] { return JumpBy::create(0.3f, Vec2(-20.2f, 0), 40, 3); }, 15,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(5 - 20.2f, 5)); }},
        {"JumpTo of no duration", none, [] { return JumpTo::create(0, Vec2(9, 8), 0, 1); }, 1,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(9, 8)); }},
        {"ScaleTo uniform", none, [] { return ScaleTo::create(0.3f, 1.6f); }, 15,
         [](const Node& n) {
             // Both axes are read because the one factor given to create has to reach each of
             // them.
             EXPECT_EQ(n.getScaleX(), 1.6f);
             EXPECT_EQ(n.getScaleY(), 1.6f);
         }},
        {"ScaleTo mirrored per axis", none, [] { return ScaleTo::create(0.2f, -1.0f, 0.35f); }, 10,
         [](const Node& n) {
             EXPECT_EQ(n.getScaleX(), -1.0f);
             EXPECT_EQ(n.getScaleY(), 0.35f);
         }},
        {"ScaleBy", [](Node& n) { n.setScale(0.7f); }, [] { return ScaleBy::create(0.2f, 2.0f, 3.0f); }, 10,
         [](const Node& n) {
             // The factors multiply the starting scale of 0.7 rather than replace it, each on its
             // own axis.
             EXPECT_EQ(n.getScaleX(), 0.7f * 2.0f);
             EXPECT_EQ(n.getScaleY(), 0.7f * 3.0f);
         }},
        {"RotateTo across 360", [](Node& n) { n.setRotation(350); }, [] { return RotateTo::create(0.2f, 10); }, 10,
         [](const Node& n) { EXPECT_EQ(n.getRotation(), 10.0f); }},
        {"RotateBy", [](Node& n) { n.setRotation(10); }, [] { return RotateBy::create(0.2f, -45.5f); }, 10,
         [](const Node& n) { EXPECT_EQ(n.getRotation(), 10.0f - 45.5f); }},
        {"SkewTo", none, [] { return SkewTo::create(0.1f, 15.5f, -20); }, 5,
         [](const Node& n) {
             EXPECT_EQ(n.getSkewX(), 15.5f);
             EXPECT_EQ(n.getSkewY(), -20.0f);
         }},
        {"SkewBy",
         [](Node& n) {
             n.setSkewX(1);
             n.setSkewY(2);
         },
         [] { return SkewBy::create(0.1f, 10, -10); }, 5,
         [](const Node& n) {
             EXPECT_EQ(n.getSkewX(), 11.0f);
             EXPECT_EQ(n.getSkewY(), -8.0f);
         }},
        {"FadeIn", [](Node& n) { n.setOpacity(0); }, [] { return FadeIn::create(0.2f); }, 10,
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
        {"FadeOut", none, [] { return FadeOut::create(0.2f); }, 10,
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        {"FadeTo", none, [] { return FadeTo::create(0.3f, 128); }, 15,
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 128); }},
        {"TintTo", none, [] { return TintTo::create(0.2f, 10, 200, 30); }, 10,
         [](const Node& n) { EXPECT_EQ(n.getColor(), Color3B(10, 200, 30)); }},
        {"Show", [](Node& n) { n.setVisible(false); }, [] { return Show::create(); }, 1,
         [](const Node& n) { EXPECT_TRUE(n.isVisible()); }},
        {"Hide", none, [] { return Hide::create(); }, 1, [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
        {"DelayTime", none, [] { return DelayTime::create(2.0f); }, 100, [](const Node&) {}},
        {"EaseSineIn", none, [] { return EaseSineIn::create(MoveTo::create(0.2f, Vec2(7.7f, 1))); }, 10,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(7.7f, 1)); }},
        {"EaseSineOut", none, [] { return EaseSineOut::create(ScaleTo::create(0.15f, 1.6f)); }, 8,
         [](const Node& n) { EXPECT_EQ(n.getScaleX(), 1.6f); }},
        {"EaseSineInOut", none, [] { return EaseSineInOut::create(FadeTo::create(1.0f, 3)); }, 50,
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 3); }},
        {"EaseBackIn", none, [] { return EaseBackIn::create(MoveBy::create(0.1f, Vec2(-100.8f, 0))); }, 5,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(-100.8f, 0)); }},
        {"EaseBackOut", [](Node& n) { n.setScale(0); }, [] { return EaseBackOut::create(ScaleTo::create(0.2f, 1.0f)); },
         10, [](const Node& n) { EXPECT_EQ(n.getScaleX(), 1.0f); }},
        {"EaseBackInOut", none, [] { return EaseBackInOut::create(RotateBy::create(0.3f, 33.3f)); }, 15,
         [](const Node& n) { EXPECT_EQ(n.getRotation(), 33.3f); }},
        {"EaseIn with rate", none, [] { return EaseIn::create(MoveTo::create(0.3f, Vec2(1, 2)), 1.25f); }, 15,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(1, 2)); }},
        {"EaseOut with rate", none, [] { return EaseOut::create(MoveTo::create(0.3f, Vec2(1, 2)), 1.25f); }, 15,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(1, 2)); }},
        {"EaseInOut with rate", none, [] { return EaseInOut::create(RotateBy::create(0.3f, -10), 2.0f); }, 15,
         [](const Node& n) { EXPECT_EQ(n.getRotation(), -10.0f); }},
    };
    for (const FinalValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new node for each case keeps position, scale or opacity left by one action out of the
        // next case.
        Node* node = Node::create();
        scene_->addChild(node);
        c.prepare(*node);
        node->runAction(c.make());
        // Stops one frame short of the end. For cases of one frame this runs no frame at all, so
        // the check below then shows that even an instant action waits for the next frame instead
        // of acting inside runAction.
        frames(c.frames - 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "done a frame early";
        // The last frame must both apply the end value and take the action off the node.
        frames(1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "not done in time";
        c.check(*node);
        node->removeFromParent();
    }
}

// The overshoot lies between start and end, so the scale is sampled after each of the ten frames
// and the highest value kept; looking at the end alone would show just the exact 1.
TEST_F(ActionFamilies, BackEasingOvershootsBeforeItSettles) {
    node_->setScale(0);
    node_->runAction(EaseBackOut::create(ScaleTo::create(0.2f, 1.0f)));
    float highest = 0;
    for (int i = 0; i < 10; ++i) {
        frames(1);
        highest = std::max(highest, node_->getScaleX());
    }
    // The peak has to pass the target by more than 5 percent, which an easing without overshoot
    // cannot do.
    EXPECT_GT(highest, 1.05f);
    EXPECT_EQ(node_->getScaleX(), 1.0f);
}

// From 350 to 10 degrees the short way is 20 degrees up through 360, the long way 340 degrees
// down. After 5 of 10 frames the short way stands at 350 + 10 = 360, the long way would stand at
// 180. The value is not wrapped to 0 on the way.
TEST_F(ActionFamilies, RotateToTurnsTheShorterWay) {
    node_->setRotation(350);
    node_->runAction(RotateTo::create(0.2f, 10));
    frames(5);
    EXPECT_NEAR(node_->getRotation(), 360.0f, 0.01f);
}

// Both actions change the position in the same frames. Each must add its own share to what it
// finds; if either wrote start plus progress, it would wipe out the other's movement. The jump
// ends after 5 frames with (0, 6) and the move after 10 with (10, 0), which adds up to (10, 6).
TEST_F(ActionFamilies, MovesRunningTogetherAddUp) {
    node_->runAction(MoveBy::create(0.2f, Vec2(10, 0)));
    node_->runAction(JumpBy::create(0.1f, Vec2(0, 6), 20, 1));
    frames(10);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 6));
}

TEST_F(ActionFamilies, ProgressToMovesATimerAndOnlyTakesItsTimeElsewhere) {
    ProgressTimer* timer = ProgressTimer::create(nullptr);
    scene_->addChild(timer);
    timer->setPercentage(20);
    timer->runAction(ProgressTo::create(0.5f, 75.3f));
    // 12 of the 25 frames that 0.5 s takes, so the percentage must lie strictly between start and
    // target.
    frames(12);
    EXPECT_GT(timer->getPercentage(), 20.0f);
    EXPECT_LT(timer->getPercentage(), 75.3f);
    frames(13);
    EXPECT_EQ(timer->getPercentage(), 75.3f);
    EXPECT_EQ(timer->getNumberOfRunningActions(), 0u);

    // On a node that is no progress timer the action still has to last its 0.1 s and finish, so
    // that a sequence holding it keeps its timing.
    node_->runAction(ProgressTo::create(0.1f, 50));
    frames(5);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionFamilies, InDepthAndCameraActionsKeepTheirParametersAndLeaveTheNode) {
    auto* tilt = RotateBy3D::create(0.3f, 15, 0, 0);
    auto* orbit = OrbitCamera::create(0.2f, 0.5f, 0, 0, 135, 0, 0);
    // The test reads both actions after they have ended, when the node no longer holds them. These
    // references keep them alive until the releases at the end.
    tilt->retain();
    orbit->retain();
    node_->runAction(tilt);
    node_->runAction(orbit);
    // 15 frames cover the 0.3 s of the tilt; the orbit is done after 10.
    frames(15);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(tilt->getAngleX(), 15.0f);
    EXPECT_EQ(tilt->getProgress(), 1.0f);
    EXPECT_EQ(orbit->getDeltaAngleZ(), 135.0f);
    EXPECT_EQ(orbit->getRadius(), 0.5f);
    EXPECT_EQ(orbit->getProgress(), 1.0f);
    // The actions only keep their progress and parameters: the node's flat rotation and position
    // stay as they were.
    EXPECT_EQ(node_->getRotation(), 0.0f);
    EXPECT_EQ(node_->getPosition(), Vec2::ZERO);

    // The reverse begins where the original ends, at 0 + 135 = 135 degrees, and turns back by the
    // same amount.
    auto* back = orbit->reverse();
    EXPECT_EQ(back->getAngleZ(), 135.0f);
    EXPECT_EQ(back->getDeltaAngleZ(), -135.0f);
    EXPECT_EQ(tilt->reverse()->getAngleX(), -15.0f);
    tilt->release();
    orbit->release();
}

// ---- composition --------------------------------------------------------------------

using Composition = RunningScene;

TEST_F(Composition, CallAfterADelayFiresInTheFrameTheDelayIsUp) {
    int calls = 0;
    node_->runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([&] { ++calls; }), nullptr));
    // 2.0 s are 100 frames of 0.02 s. After 99 the delay is still running; in the 100th it ends
    // and the call fires in that same frame, not in the one after.
    frames(99);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(Composition, SequenceRunsEachStepInTheFrameItsTurnComes) {
    std::vector<std::pair<char, int>> calls;
    int frame = 0;
    // The name is captured by value because the parameter is gone once record returns. The log and
    // the frame counter are captured by reference, so each call notes the frame in which it fires.
    const auto record = [&](char name) { return CallFunc::create([&, name] { calls.push_back({name, frame}); }); };
    node_->runAction(Sequence::create({record('a'), DelayTime::create(1.0f), record('b'),
                                       MoveTo::create(0.1f, Vec2(4, 4)), Hide::create(), record('c')}));
    // The loop uses the captured counter itself, so a callback inside frames(1) sees the number of
    // the frame being run. Five frames beyond the expected end would reveal a late or doubled
    // call.
    for (frame = 1; frame <= 60; ++frame) {
        frames(1);
        // One frame before the move ends, so the hide behind it must not have happened yet.
        if (frame == 54) {
            EXPECT_TRUE(node_->isVisible());
        }
    }
    // 'a' is instant and fires in frame 1. The delay of 1.0 s ends in frame 50 and takes 'b' with
    // it; the move of 0.1 s then takes five frames, and hide and 'c' follow in frame 55. Instant
    // steps cost no frame of their own.
    const std::vector<std::pair<char, int>> expected = {{'a', 1}, {'b', 50}, {'c', 55}};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(node_->getPosition(), Vec2(4, 4));
    EXPECT_FALSE(node_->isVisible());
}

// Three calls made with a null function must do nothing and take no time, so that the fourth one
// is reached within the first frame.
TEST_F(Composition, EmptyFunctionsAndNullEntriesAreSkipped) {
    int calls = 0;
    node_->runAction(Sequence::create({CallFunc::create(nullptr), CallFuncN::create(nullptr),
                                       CallFuncND::create(nullptr, nullptr), CallFunc::create([&] { ++calls; })}));
    frames(1);
    EXPECT_EQ(calls, 1);
}

// The node handed to both callbacks is the one the sequence runs on, though neither was told of it
// when created. The data pointer comes back unchanged, as the address comparison shows.
TEST_F(Composition, CallsGetTheirNodeAndData) {
    int data = 7;
    Node* seenByN = nullptr;
    Node* seenByND = nullptr;
    void* seenData = nullptr;
    node_->runAction(Sequence::create(CallFuncN::create([&](Node* n) { seenByN = n; }),
                                      CallFuncND::create(
                                          [&](Node* n, void* d) {
                                              seenByND = n;
                                              seenData = d;
                                          },
                                          &data),
                                      nullptr));
    frames(1);
    EXPECT_EQ(seenByN, node_);
    EXPECT_EQ(seenByND, node_);
    EXPECT_EQ(seenData, &data);
}

TEST_F(Composition, SpawnRunsSideBySideAndLastsAsLongAsItsLongest) {
    int calls = 0;
    node_->runAction(Spawn::create(MoveTo::create(0.4f, Vec2(40, 0)), FadeTo::create(0.2f, 0),
                                   CallFunc::create([&] { ++calls; }), nullptr));
    // The instant member of the spawn fires in the first frame, beside the first steps of the
    // other two.
    frames(1);
    EXPECT_EQ(calls, 1);
    // Frame 10 ends the fade of 0.2 s, while the move of 0.4 s is only halfway.
    frames(9);
    EXPECT_EQ(node_->getOpacity(), 0);
    EXPECT_LT(node_->getPosition().x, 40.0f);
    // Frame 19 of 20. The spawn counts as one running action and stays until its longest member is
    // done.
    frames(9);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node_->getPosition(), Vec2(40, 0));
    // Members that finished early are not run again while the longest goes on.
    EXPECT_EQ(calls, 1);
}

TEST_F(Composition, RepeatRunsItsActionTheGivenNumberOfTimes) {
    std::vector<int> callFrames;
    int frame = 0;
    node_->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { callFrames.push_back(frame); }), nullptr), 3));
    for (frame = 1; frame <= 20; ++frame) frames(1);
    // Each round is five frames long, and its call fires in the frame its delay ends. The next
    // round starts from there without a lost frame, and the five spare frames up to 20 show that
    // no fourth round follows.
    EXPECT_EQ(callFrames, (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);

    Node* other = Node::create();
    scene_->addChild(other);
    other->runAction(Repeat::create(MoveBy::create(0.1f, Vec2(10, 0)), 3));
    frames(15);
    // Each round of a relative move starts from where the last one ended, so three rounds of 10
    // reach 30 instead of returning to 10.
    EXPECT_EQ(other->getPosition(), Vec2(30, 0));

    int instant = 0;
    other->runAction(Repeat::create(CallFunc::create([&] { ++instant; }), 4));
    frames(1);
    // Rounds of no duration do not wait for further frames: all four run in one.
    EXPECT_EQ(instant, 4);
}

TEST_F(Composition, RepeatForeverRunsUntilStoppedAndCarriesLeftOverTime) {
    int calls = 0;
    auto* tick = Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr);
    node_->runAction(RepeatForever::create(tick));
    // One second in rounds of 0.1 s gives ten calls.
    frames(50);
    EXPECT_EQ(calls, 10);
    // A single long frame of 0.25 s holds two whole rounds and leaves 0.05 s over. The 0.05 s
    // frame after it completes the third round only if that rest was carried on, hence 12 and then
    // 13.
    frames(1, 0.25f);
    EXPECT_EQ(calls, 12);
    frames(1, 0.05f);
    EXPECT_EQ(calls, 13);
    node_->stopAllActions();
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    frames(50);
    EXPECT_EQ(calls, 13);
}

// An action without duration would fit into a frame endlessly often, so the endless repeat has to
// limit it to one round a frame.
TEST_F(Composition, RepeatForeverOfAnInstantRunsOncePerFrame) {
    int calls = 0;
    node_->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    frames(7);
    EXPECT_EQ(calls, 7);
}

TEST_F(Composition, SequenceReverseUndoesItAndToActionsHaveNoReverse) {
    node_->setPosition(Vec2(1, 1));
    Sequence* there = Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), MoveBy::create(0.1f, Vec2(0, 5)),
                                       ScaleBy::create(0.1f, 2.0f), nullptr);
    // Three steps of 0.1 s forward and three back take the 30 frames run below. The moves cancel
    // to (1, 1), and the scale goes from 1 to 2 and back to 1.
    node_->runAction(Sequence::create(there, there->reverse(), nullptr));
    frames(30);
    EXPECT_EQ(node_->getPosition(), Vec2(1, 1));
    EXPECT_EQ(node_->getScaleX(), 1.0f);

    // An action towards a fixed target does not know where it will start, so it has no opposite to
    // offer. One such step leaves the whole sequence without a reverse.
    EXPECT_EQ(MoveTo::create(1, Vec2(1, 1))->reverse(), nullptr);
    EXPECT_EQ(Sequence::create(DelayTime::create(1), FadeTo::create(1, 3), nullptr)->reverse(), nullptr);
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1)->reverse()), nullptr);
}

TEST_F(ActionFamilies, BlinkHidesThenShowsInEachCycleAndEndsAsItBegan) {
    // Two cycles in 0.2 s at 0.02 s a frame: hidden for the first half of each cycle.
    std::vector<bool> shown;
    node_->runAction(Blink::create(0.2f, 2));
    for (int i = 0; i < 10; ++i) {
        frames(1);
        shown.push_back(node_->isVisible());
    }
    // A cycle is five frames, so they stand at 0.2, 0.4, 0.6, 0.8 and 1.0 of it: two hidden, three
    // shown. Frame 5, on the border between the cycles, still counts as shown.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true, true, false, false, true, true, true}));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);

    // A hidden node shows in the first half and ends hidden, also when stopped halfway.
    node_->setVisible(false);
    Action* blink = node_->runAction(Blink::create(0.1f, 1));
    frames(1);
    EXPECT_TRUE(node_->isVisible());
    node_->stopAction(blink);
    EXPECT_FALSE(node_->isVisible());
}

// ---- the game's own actions ----------------------------------------------------------

// Records every progress it is given; clone and reverse as a game action would write them.
class RecordingAction : public ActionInterval {
public:
    // Returns an autoreleased action, so callers release it only if they retained it. The log is a
    // bare pointer and has to outlive the action and its clones.
    static RecordingAction* create(float duration, std::vector<float>* log) {
        auto* action = new RecordingAction(duration, log);
        action->autorelease();
        return action;
    }
    // Lets the base class start first, then logs -1, which lies outside the 0 to 1 of a plain run
    // and so marks the start among the progress values.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        log_->push_back(-1.0f);
    }
    void update(float progress) override { log_->push_back(progress); }
    // The copy writes to the same log, which lets a test run the clone and read the result where
    // it expects the original's.
    RecordingAction* clone() const override { return create(getDuration(), log_); }
    // Recording has no direction, so a plain copy serves as the reverse.
    RecordingAction* reverse() const override { return clone(); }

private:
    RecordingAction(float duration, std::vector<float>* log) : ActionInterval(duration), log_(log) {}
    std::vector<float>* log_;
};

using GameActions = RunningScene;

TEST_F(GameActions, SubclassGetsStartThenProgressEndingOnOne) {
    std::vector<float> log;
    node_->runAction(RecordingAction::create(0.1f, &log));
    // One frame more than the 0.1 s needs. The log must still hold only the start mark and five
    // updates, 0.2, 0.4, 0.6, 0.8 and 1: nothing may follow the final 1.
    frames(6);
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log.front(), -1.0f);
    EXPECT_NEAR(log[1], 0.2f, 1e-5f);
    EXPECT_NEAR(log[3], 0.6f, 1e-5f);
    EXPECT_EQ(log.back(), 1.0f);

    log.clear();
    node_->runAction(
        Sequence::create(RecordingAction::create(0.04f, &log)->clone(), CallFunc::create(nullptr), nullptr));
    // Inside a sequence the 0.04 s action must log the same pattern: start mark, a middle value
    // and a single final 1, three entries in all, although a further step follows it.
    frames(3);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.back(), 1.0f);
}

}  // namespace
