/*
 * Checks that SpineAnimation finds its files from a resource id, and at which frame a stop or a
 * resume takes hold. The fixture writes the skeletons, playingFighter sets one in motion, and
 * moves runs a frame and compares the track time around it. Asking whether the animation moves
 * therefore uses up a frame, and two calls in a row look at two successive frames.
 */
#include "Widget/SpineAnimation.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/FreshEngine.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

namespace {

class SpineAnimationTest : public ::testing::Test {
protected:
    SpineAnimationTest() {
        scene = support::freshEngine();
        // The same skeleton serves both folders. The fighter comes up wearing skin1 while the
        // skill stays on default, so the difference lies in the create functions and not in the
        // files.
        const support::SkeletonDescription skeleton{{"skin1"}, {{"wait", 1.0, {}}}};
        support::writeSkeleton(folder.packageRoot() + "Image/HeroAction/10021/10021", skeleton);
        support::writeSkeleton(folder.packageRoot() + "Image/HeroEffect/501/501", skeleton);
    }
    ~SpineAnimationTest() override { support::freshEngine(); }

    // A fighter in the scene, playing, one frame in.
    SpineAnimation* playingFighter() {
        SpineAnimation* fighter = SpineAnimation::createFighterWithResId(10021);
        scene->addChild(fighter);
        fighter->setAnimation(0, "wait", true);
        frame();
        return fighter;
    }
    static void frame() { engine::Director::getInstance()->mainLoop(0.02f); }
    // Whether the animation moves over the next frame.
    static bool moves(SpineAnimation* node) {
        // Needs an animation on track 0, since the entry is read without a check; playingFighter
        // sets one.
        const float before = node->getCurrent(0)->getTrackTime();
        frame();
        return node->getCurrent(0)->getTrackTime() > before;
    }

    TableFolder folder;
    engine::Scene* scene = nullptr;
};

TEST_F(SpineAnimationTest, FightersAndSkillsLoadFromTheirFoldersByResourceId) {
    SpineAnimation* fighter = SpineAnimation::createFighterWithResId(10021);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->getSkeletonFile(), "Image/HeroAction/10021/10021.skel");
    EXPECT_EQ(fighter->getAtlasFile(), "Image/HeroAction/10021/10021.atlas");
    EXPECT_FLOAT_EQ(fighter->getSkeletonScale(), 1.0f);
    EXPECT_EQ(fighter->getSkin(), "skin1");

    SpineAnimation* skill = SpineAnimation::createSkillWithResId(501);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getSkeletonFile(), "Image/HeroEffect/501/501.skel");
    EXPECT_EQ(skill->getSkin(), "default");
    EXPECT_NE(skill->setAnimation(0, "wait", false), nullptr);
}

TEST_F(SpineAnimationTest, StopFreezesFromTheNextTick) {
    SpineAnimation* fighter = playingFighter();
    fighter->stopAnimation();
    // The freeze comes before the animation's update in the next pass.
    EXPECT_FALSE(moves(fighter));
    EXPECT_FALSE(moves(fighter));
    fighter->resumeAnimation();
    // A resume has no delay of its own: the very next frame moves again.
    EXPECT_TRUE(moves(fighter));
}

TEST_F(SpineAnimationTest, ResumeInTheFrameOfTheStopStillEndsFrozen) {
    SpineAnimation* fighter = playingFighter();
    fighter->stopAnimation();
    // stopAnimation leaves the freeze for the next frame, so at this point the resume has nothing
    // to undo. The freeze then arrives and stays.
    fighter->resumeAnimation();
    frame();
    EXPECT_FALSE(moves(fighter));
}

TEST_F(SpineAnimationTest, TwoStopsInOneFrameFreezeOnce) {
    SpineAnimation* fighter = playingFighter();
    fighter->stopAnimation();
    fighter->stopAnimation();
    frame();
    EXPECT_FALSE(moves(fighter));
    fighter->resumeAnimation();
    // No second freeze was left waiting behind the first.
    EXPECT_TRUE(moves(fighter));
    // Asked for a second frame too, as a leftover freeze could take hold one frame after the
    // resume.
    EXPECT_TRUE(moves(fighter));
}

}  // namespace
