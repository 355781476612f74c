/*
 * Plays the animations of a small skeleton file and compares, frame by frame, what its listeners
 * report with an expected log. The fixture owns the frame counter and the log: run advances the
 * counter and then the scene, and watch attaches listeners that write to the log under the entry's
 * animation name. Calls that set, queue or clear animations change the tracks at once, but their
 * start and end reports wait for a later update. The expected frame numbers follow from the
 * durations divided by 0.02 s, so a change to the step or to the file's timing moves them all.
 */
#include "engine/spine/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../RunningScene.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

using namespace engine;
using engine::spine::EventData;
using engine::spine::SkeletonAnimation;
using engine::spine::TrackEntry;

namespace {

using Lines = std::vector<std::string>;

// hero.skel: "jump" 1.0 s with "cb_atk" at 0.5; "wait" 0.4; "victory" 0.8 with "cb_shake"
// at 0 and "cb_victory" at 0.8; "hit" 0.3. Frames of 0.02 s, counted from 1; every log
// line starts with the frame it was reported in.
class SkeletonPlaying : public RunningScene {
protected:
    void SetUp() override {
        RunningScene::SetUp();
        FileUtils::getInstance()->setSearchPaths(
            {std::string(VARDEL_SOURCE_DIR) + "/tests/engine/fixtures/animations/"});
        hero = SkeletonAnimation::createWithFile("hero.skel", "hero.atlas");
        node_->addChild(hero);
    }
    void TearDown() override {
        RunningScene::TearDown();
        FileUtils::destroyInstance();
    }

    // The hook gets the number of the frame about to run, before the counter moves. What it sets
    // up therefore takes part in that very frame: an animation set in the hook for frame 1 reports
    // its start in frame 1.
    void run(int count, const std::function<void(int)>& beforeFrame = nullptr) {
        for (int i = 0; i < count; ++i) {
            if (beforeFrame) beforeFrame(frame_ + 1);
            // Counted before the scene runs, so that listeners called within the frame log its own
            // number.
            ++frame_;
            frames(1);
        }
    }
    void note(const std::string& what) { seen_.push_back(std::to_string(frame_) + " " + what); }

    // Sends what the entry reports to the log, under the entry's animation name.
    TrackEntry* watch(TrackEntry* entry) {
        // A refused animation gives null, which is passed on so that calls can be wrapped without
        // a check.
        if (entry == nullptr) return nullptr;
        // The name is copied into each listener because they run in later frames, after this call
        // has returned.
        const std::string name = entry->getAnimationName();
        hero->setTrackStartListener(entry, [this, name](int) { note("start " + name); });
        hero->setTrackEndListener(entry, [this, name](int) { note("end " + name); });
        hero->setTrackCompleteListener(
            entry, [this, name](int, int loops) { note("complete " + name + " " + std::to_string(loops)); });
        hero->setTrackEventListener(entry,
                                    [this, name](int, const EventData& e) { note("event " + name + " " + e.name); });
        return entry;
    }

    SkeletonAnimation* hero = nullptr;
    int frame_ = 0;
    Lines seen_;
};

TEST_F(SkeletonPlaying, AQueuedLoopFollowsAJumpAtTheDurationOverTheTimeScale) {
    TrackEntry* jump = watch(hero->setAnimation(0, "jump", false));
    watch(hero->addAnimation(0, "wait", true));
    // The scale covers the whole node, queued entries included: each frame now advances the tracks
    // by 0.04 s.
    hero->setTimeScale(2.0f);
    EXPECT_TRUE(seen_.empty()) << "nothing is reported by the calls themselves";
    EXPECT_EQ(hero->getCurrent(0), jump);
    run(45);
    // The event at 0.5 s falls between frames 12 (0.48) and 13 (0.52) and is reported in 13. The
    // jump ends at 1.0 / 0.04 = frame 25, and each loop of "wait" then takes 0.4 / 0.04 = 10
    // frames.
    EXPECT_EQ(seen_, (Lines{"1 start jump", "13 event jump cb_atk", "25 complete jump 1", "25 end jump",
                            "25 start wait", "35 complete wait 1", "45 complete wait 2"}));
    EXPECT_EQ(hero->getCurrent(0)->getAnimationName(), "wait");
}

TEST_F(SkeletonPlaying, EntriesStartOnTimeAfterWhatTheyAreQueuedBehind) {
    struct Case {
        const char* what;
        // Called before every frame with the frame's number; the at helper below narrows it to one
        // frame.
        std::function<void(SkeletonAnimation*, int frame)> beforeFrame;
        int frames;
        Lines seen;
    };
    auto at = [this](int when, std::function<void(SkeletonAnimation*)> act) {
        // The action is captured by value, since the parameter is gone by the time the returned
        // check is called.
        return [this, when, act](SkeletonAnimation* node, int frame) {
            if (frame == when) act(node);
        };
    };
    const Case cases[] = {
        {"behind a loop: at the end of the loop under way",
         [this, at](SkeletonAnimation* node, int frame) {
             // Each at(...) builds a check that is called on the spot, which lets one case act in
             // two different frames.
             at(1, [this](SkeletonAnimation* n) { watch(n->setAnimation(0, "wait", true)); })(node, frame);
             // Before frame 26 the loop has played 0.5 s, so it is 0.1 s into its second round.
             // The queued "hit" waits for that round to finish at 0.8 s, frame 40, and completes
             // 15 frames later.
             at(26, [this](SkeletonAnimation* n) { watch(n->addAnimation(0, "hit", false)); })(node, frame);
         },
         60,
         {"1 start wait", "20 complete wait 1", "40 complete wait 2", "40 end wait", "40 start hit",
          "55 complete hit 1"}},
        {"a positive delay counts from the start of the one before",
         at(1,
            [this](SkeletonAnimation* n) {
                watch(n->setAnimation(0, "jump", false));
                // 0.3 s is 15 frames, so the jump is cut off before its event at frame 25 and ends
                // without a completion.
                watch(n->addAnimation(0, "hit", false, 0.3f));
            }),
         30,
         {"1 start jump", "15 end jump", "15 start hit", "30 complete hit 1"}},
        {"a negative delay starts it that much before the end",
         at(1,
            [this](SkeletonAnimation* n) {
                watch(n->setAnimation(0, "jump", false));
                // The start is at 1.0 - 0.4 = 0.6 s, frame 30. The event at frame 25 still comes,
                // but the jump again ends without completing.
                watch(n->addAnimation(0, "hit", false, -0.4f));
            }),
         45,
         {"1 start jump", "25 event jump cb_atk", "30 end jump", "30 start hit", "45 complete hit 1"}},
        {"on an empty track after its delay",
         at(1, [this](SkeletonAnimation* n) { watch(n->addAnimation(0, "hit", false, 0.2f)); }),
         40,
         {"10 start hit", "25 complete hit 1"}},
        {"events at the end of a loop come before its completion",
         at(1, [this](SkeletonAnimation* n) { watch(n->setAnimation(0, "victory", true)); }),
         41,
         {"1 start victory", "1 event victory cb_shake", "40 event victory cb_victory", "40 complete victory 1",
          "40 event victory cb_shake"}},
        {"a negative time scale freezes",
         at(1,
            [this](SkeletonAnimation* n) {
                watch(n->setAnimation(0, "hit", false));
                // The start is still reported, but no time passes after it, so the completion due
                // in frame 15 does not come.
                n->setTimeScale(-1.0f);
            }),
         30,
         {"1 start hit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero->removeFromParent();
        // Every case gets a fresh node, so tracks, queue and time scale from the case before
        // cannot reach it.
        hero = SkeletonAnimation::createWithFile("hero.skel", "hero.atlas");
        node_->addChild(hero);
        frames(1);  // entered: its updates start with the next frame
        frame_ = 0;
        // Cleared after the old node has left and the new one has been through a frame, so the
        // case's log starts empty at frame 1.
        seen_.clear();
        run(c.frames, [this, &c](int frame) { c.beforeFrame(hero, frame); });
        EXPECT_EQ(seen_, c.seen);
    }
}

TEST_F(SkeletonPlaying, AReplacedEntryEndsInTheNextUpdateAndOneThatNeverStartedSaysNothing) {
    watch(hero->setAnimation(0, "wait", true));
    run(5);
    watch(hero->addAnimation(0, "victory", false));
    // Setting an animation also drops what is queued on the track. "victory" never started, so it
    // appears nowhere in the log, not even with an end.
    TrackEntry* hit = watch(hero->setAnimation(0, "hit", false));
    EXPECT_EQ(hero->getCurrent(0), hit);
    run(20);
    // "hit" is set before frame 6 and uses that whole frame, so its 15 frames are 6 to 20.
    EXPECT_EQ(seen_, (Lines{"1 start wait", "6 end wait", "6 start hit", "20 complete hit 1"}));
    hero->clearTracks();
    // The track reads as empty right after the call, although the end of "hit" is reported in the
    // next update, frame 26. Until then the finished entry had stayed on the track, as it does not
    // loop.
    EXPECT_EQ(hero->getCurrent(0), nullptr);
    run(5);
    EXPECT_EQ(seen_.back(), "26 end hit");
}

TEST_F(SkeletonPlaying, AnEntrysListenerComesBeforeTheNodes) {
    hero->setStartListener([this](int track) { note("node start " + std::to_string(track)); });
    hero->setCompleteListener(
        [this](int track, int loops) { note("node complete " + std::to_string(track) + " " + std::to_string(loops)); });
    hero->setEventListener([this](int track, const EventData& e) {
        // std::to_string writes 0.5 as "0.500000"; the first three characters keep the log line
        // short.
        note("node event " + std::to_string(track) + " " + e.name + " " + std::to_string(e.time).substr(0, 3));
    });
    hero->setEndListener([this](int track) { note("node end " + std::to_string(track)); });
    watch(hero->setAnimation(2, "jump", false));
    run(50);
    // Clearing a track reports nothing by itself; the extra frame is what brings the two end
    // lines.
    hero->clearTrack(2);
    run(1);
    EXPECT_EQ(seen_, (Lines{"1 start jump", "1 node start 2", "25 event jump cb_atk", "25 node event 2 cb_atk 0.5",
                            "50 complete jump 1", "50 node complete 2 1", "51 end jump", "51 node end 2"}));
}

TEST_F(SkeletonPlaying, WhatAListenerSetsStartsWithTheNextUpdate) {
    TrackEntry* hit = watch(hero->setAnimation(0, "hit", false));
    // Takes the place of the completion listener that watch attached, so this line has no loop
    // count. The start and end listeners from watch stay in use.
    hero->setTrackCompleteListener(hit, [this](int, int) {
        note("complete hit");
        watch(hero->setAnimation(0, "victory", false));
    });
    // "hit" completes in frame 15 and "victory" starts in 16, where its event at time 0 is
    // reported as well.
    run(17);
    EXPECT_EQ(seen_,
              (Lines{"1 start hit", "15 complete hit", "16 end hit", "16 start victory", "16 event victory cb_shake"}));
}

TEST_F(SkeletonPlaying, ANodeRemovedByItsOwnListenerStopsReporting) {
    TrackEntry* hit = watch(hero->setAnimation(0, "hit", true));
    hero->setTrackCompleteListener(hit, [this](int, int) {
        note("complete hit");
        hero->removeFromParent();  // the scene held the only reference
        hero = nullptr;
    });
    // The loop would complete again in frame 30, so 40 frames are long enough to show a report
    // made after the removal.
    run(40);
    EXPECT_EQ(seen_, (Lines{"1 start hit", "15 complete hit"}));
    EXPECT_EQ(node_->getChildrenCount(), 0u);
}

TEST_F(SkeletonPlaying, APausedNodeOrOneOutsideTheSceneDoesNotAdvance) {
    watch(hero->setAnimation(0, "wait", true));
    run(10);
    hero->pause();
    run(50);
    hero->resume();
    run(30);
    // Ten frames play half of the 0.4 s loop and the pause covers frames 11 to 60. The other half
    // then ends in frame 70, and a full loop follows in 90.
    EXPECT_EQ(seen_, (Lines{"1 start wait", "70 complete wait 1", "90 complete wait 2"}));

    SkeletonAnimation* outside = SkeletonAnimation::createWithFile("hero.skel", "hero.atlas");
    // No parent holds this node while the frames run, so the test keeps a reference of its own and
    // gives it back at the end.
    outside->retain();
    TrackEntry* jump = outside->setAnimation(0, "jump", false);
    run(10);
    EXPECT_EQ(jump->getTrackTime(), 0.0f);
    node_->addChild(outside);
    run(5);
    // The ten frames before it was added do not count: 5 x 0.02 = 0.1 s.
    EXPECT_FLOAT_EQ(jump->getTrackTime(), 0.1f);
    outside->release();
}

TEST_F(SkeletonPlaying, SkinsByName) {
    EXPECT_EQ(hero->getSkin(), "default");
    EXPECT_TRUE(hero->setSkin("skin1"));
    LogCapture log;
    EXPECT_FALSE(hero->setSkin("skin9"));
    EXPECT_TRUE(log.contains("has no skin skin9"));
    // A refused skin leaves the one set before in place.
    EXPECT_EQ(hero->getSkin(), "skin1");
    EXPECT_EQ(hero->getSkeletonFile(), "hero.skel");
    EXPECT_EQ(hero->getAtlasFile(), "hero.atlas");
    EXPECT_EQ(hero->getSkeletonScale(), 1.0f);
}

TEST_F(SkeletonPlaying, AMissingFileGivesAnEmptyNode) {
    struct Case {
        const char* skeleton;
        const char* atlas;
    };
    // Each pair has one name that exists and one that does not, so either missing file alone must
    // give the empty node.
    for (const Case& c : {Case{"Image/HeroAction/1/1.skel", "hero.atlas"}, Case{"hero.skel", "Image/none.atlas"}}) {
        SCOPED_TRACE(c.skeleton);
        LogCapture log;
        SkeletonAnimation* empty = SkeletonAnimation::createWithFile(c.skeleton, c.atlas, 0.5f);
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(log.contains("not found, the animation stays empty"));
        EXPECT_EQ(empty->getSkeletonScale(), 0.5f);
        EXPECT_EQ(empty->setAnimation(0, "wait", true), nullptr);
        EXPECT_EQ(empty->addAnimation(0, "wait", true), nullptr);
        EXPECT_FALSE(empty->setSkin("skin1"));
        // The empty node still accepts "default", while it refuses a skin that would have to come
        // from the file.
        EXPECT_TRUE(empty->setSkin("default"));
        node_->addChild(empty);
        // Runs a few updates in the scene to show that a node without a skeleton gets through
        // them.
        run(3);
        EXPECT_EQ(empty->getCurrent(0), nullptr);
    }
}

TEST_F(SkeletonPlaying, UnknownAnimationsAndNegativeTracksLeaveTheTrackAsItWas) {
    TrackEntry* wait = hero->setAnimation(0, "wait", true);
    LogCapture log;
    EXPECT_EQ(hero->setAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(hero->addAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(hero->setAnimation(-1, "wait", true), nullptr);
    // The negative track is refused with the same message as the two unknown names, which makes
    // three.
    EXPECT_EQ(log.count("no animation"), 3u);
    // The refused calls leave the running entry as it was; it is the very same object, not a
    // restarted copy.
    EXPECT_EQ(hero->getCurrent(0), wait);
    EXPECT_EQ(hero->getCurrent(-1), nullptr);
}

}  // namespace
