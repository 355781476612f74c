/*
 * Checks when an armature animation reports movement and frame events, and what happens when it is
 * held, stopped, replayed or changed from within its own callbacks. The fixture counts scene
 * frames and writes each event to a log with the frame it came in. Tests start a movement, run a
 * number of frames and compare the whole log, so a missing, extra, late or misordered event fails
 * alike.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ArmatureScene.h"
#include "engine/Log.h"
#include "engine/armature/Armature.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

class ArmaturePlaying : public ArmatureScene {};

// 60 armature frames a second against 50 scene frames: frame f is reached in scene frame
// ceil(f * 50 / 60). Frame events read "<event> <bone> <origin frame>/<frame reached>".
TEST_F(ArmaturePlaying, MovementsReportAtTheFramesOfTheFile) {
    struct Case {
        const char* what;
        std::function<void(ArmatureAnimation*)> play;
        int frames;
        Lines seen;
    };
    // Worked for the default circle: the blend-in of 5 ends at ceil(5 * 50 / 60) = 5, where START
    // comes. The first loop ends at 5 + 20 = 25, so ceil(20.8) = 21, and the second at 45, so 38.
    // At scene frame 5 the armature has advanced 6 frames, 1 beyond the blend, hence "0/1".
    // Without a loop there is no START, only COMPLETE.
    const Case cases[] = {
        // 30 frames, no loop, "point1" at frame 10: only COMPLETE, at 0.5 s.
        {"once by name",
         [](ArmatureAnimation* a) { a->play("once"); },
         40,
         {"9 point1 text 10/10", "25 COMPLETE once"}},
        // 20 frames looping after a blend-in of 5: START when the first loop begins.
        {"circle by name",
         [](ArmatureAnimation* a) { a->play("circle"); },
         40,
         {"5 START circle", "5 sound TIHUAN_TEXT 0/1", "21 LOOP_COMPLETE circle", "21 sound TIHUAN_TEXT 0/0",
          "38 LOOP_COMPLETE circle", "38 sound TIHUAN_TEXT 0/0"}},
        {"circle by index, no blend, no loop",
         [](ArmatureAnimation* a) { a->playWithIndex(1, 0, 0); },
         40,
         {"1 sound TIHUAN_TEXT 0/1", "17 COMPLETE circle"}},
        {"once looping after 6 blend frames",
         [](ArmatureAnimation* a) { a->play("once", 6, 1); },
         30,
         {"5 START once", "14 point1 text 10/10", "30 LOOP_COMPLETE once"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame_ = 0;
        seen_.clear();
        Armature* armature = recordedArmature();
        c.play(armature->getAnimation());
        EXPECT_TRUE(seen_.empty()) << "nothing is reported by play itself";
        run(c.frames);
        EXPECT_EQ(seen_, c.seen);
        // An armature left in the scene would go on writing into the next case's log.
        armature->removeFromParent();
    }
}

TEST_F(ArmaturePlaying, ACompletedMovementHoldsAndAnotherPlayStartsAfresh) {
    ArmatureAnimation* animation = recordedArmature()->getAnimation();
    animation->play("once", 0, 0);
    run(30);
    EXPECT_TRUE(animation->isComplete());
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->getCurrentMovementID(), "once");
    seen_.clear();
    // The scene frame count keeps running from 30, so the replay reports at 30 + 9 = 39 and 30 +
    // 25 = 55.
    animation->playWithIndex(0);
    run(25);
    EXPECT_EQ(seen_, (Lines{"39 point1 text 10/10", "55 COMPLETE once"}));
}

TEST_F(ArmaturePlaying, UnknownMovementsChangeNothing) {
    ArmatureAnimation* animation = recordedArmature()->getAnimation();
    // A valid movement is started first, so the refused calls have something they could disturb.
    // The indices 2 and -1 lie just outside the two movements, and circle must still start on
    // frame 1.
    animation->play("circle", 0);
    LogCapture log;
    animation->play("missing");
    animation->playWithIndex(2);
    animation->playWithIndex(-1);
    EXPECT_EQ(log.count("has no movement"), 3u);
    EXPECT_EQ(animation->getCurrentMovementID(), "circle");
    EXPECT_EQ(animation->getMovementCount(), 2);
    run(1);
    EXPECT_EQ(seen_, (Lines{"1 START circle", "1 sound TIHUAN_TEXT 0/1"}));
}

TEST_F(ArmaturePlaying, PausedAnimationOrNodeAndAnArmatureOutsideTheSceneHoldTheirTime) {
    struct Case {
        const char* what;
        std::function<void(Armature*)> hold;
        std::function<void(Armature*)> release;
    };
    Node* parking = Node::create();
    // The parking node has no parent to hold it, so the test keeps its own reference until the
    // last line.
    parking->retain();
    auto moveTo = [](Node* parent) {
        return [parent](Armature* a) {
            // Between the removal and the new addChild no parent holds the armature; this
            // reference keeps it alive across that gap.
            a->retain();
            a->removeFromParentAndCleanup(false);
            parent->addChild(a);
            a->release();
        };
    };
    const Case cases[] = {
        {"animation", [](Armature* a) { a->getAnimation()->pause(); },
         [](Armature* a) { a->getAnimation()->resume(); }},
        {"node", [](Armature* a) { a->pause(); }, [](Armature* a) { a->resume(); }},
        {"out of the scene", moveTo(parking), moveTo(node_)},
    };
    // Each case holds the armature after 10 frames, past point1 at 9. The 30 held frames do not
    // count, so completion moves from 25 to 25 + 30 = 55.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame_ = 0;
        seen_.clear();
        Armature* armature = recordedArmature();
        armature->getAnimation()->play("once");
        run(10);
        c.hold(armature);
        run(30);
        c.release(armature);
        run(20);
        // 10 + 15 frames of its own time.
        EXPECT_EQ(seen_, (Lines{"9 point1 text 10/10", "55 COMPLETE once"}));
        armature->removeFromParent();
    }
    parking->release();
}

TEST_F(ArmaturePlaying, StopEndsTheMovementWithoutAnEvent) {
    ArmatureAnimation* animation = recordedArmature()->getAnimation();
    animation->play("circle");
    // Two frames are still inside the blend-in, which ends at 5, so even START must not appear.
    // The later resume must not revive a stopped movement.
    run(2);
    animation->stop();
    run(40);
    EXPECT_TRUE(seen_.empty());
    EXPECT_FALSE(animation->isPlaying());
    animation->resume();
    run(40);
    EXPECT_TRUE(seen_.empty());
}

TEST_F(ArmaturePlaying, RemovingTheArmatureFromItsOwnCallbackIsSafe) {
    Armature* armature = Armature::create("Ani_Test");
    armature->getAnimation()->setMovementEventCallFunc(
        [this](Armature* sender, MovementEventType type, const std::string& movement) {
            note(std::string(typeName(type)) + " " + movement);
            sender->removeFromParent();  // the scene held the only reference
        });
    node_->addChild(armature);
    armature->getAnimation()->play("once");
    // Runs well past the removal at frame 25, so an update still reaching the armature would have
    // time to show. No frame callback is set, hence no point1 line.
    run(60);
    EXPECT_EQ(seen_, (Lines{"25 COMPLETE once"}));
    EXPECT_EQ(node_->getChildrenCount(), 0u);
}

TEST_F(ArmaturePlaying, ACallbackMayReplaceItselfOrPlayAnotherMovement) {
    Armature* armature = recordedArmature();
    ArmatureAnimation* animation = armature->getAnimation();
    // The next movement once the first ends, then the callback goes: "Anidown" then "Anicircle".
    const std::string owned(64, 'x');  // a closure that owns memory, destroyed while it runs
    animation->setMovementEventCallFunc(
        [this, animation, owned](Armature*, MovementEventType type, const std::string& movement) {
            note(std::string(typeName(type)) + " " + movement + " " + std::to_string(owned.size()));
            if (type != MovementEventType::COMPLETE) return;
            animation->play("circle", 0);
            // This destroys the closure that is running unless the caller keeps it alive, so no
            // captured value is used afterwards. Circle then reports only its sounds, at 25 + 1
            // and 25 + 17, because START and LOOP_COMPLETE have no receiver.
            animation->setMovementEventCallFunc(nullptr);
        });
    animation->play("once");
    run(45);
    EXPECT_EQ(seen_, (Lines{"9 point1 text 10/10", "25 COMPLETE once 64", "26 sound TIHUAN_TEXT 0/1",
                            "42 sound TIHUAN_TEXT 0/0"}));
}

TEST_F(ArmaturePlaying, PausingInsideACallbackKeepsTheRestForLater) {
    ArmatureAnimation* animation = recordedArmature()->getAnimation();
    animation->setMovementEventCallFunc([this, animation](Armature*, MovementEventType type, const std::string&) {
        note(typeName(type));
        // START and the sound fall in the same scene frame. Pausing between them holds the sound
        // back; it comes on the first frame after resume, still with the frame reached before the
        // pause.
        if (type == MovementEventType::START) animation->pause();
    });
    animation->play("circle", 0);
    run(3);
    EXPECT_EQ(seen_, (Lines{"1 START"}));
    animation->resume();
    run(1);
    EXPECT_EQ(seen_, (Lines{"1 START", "4 sound TIHUAN_TEXT 0/1"}));
}

}  // namespace
