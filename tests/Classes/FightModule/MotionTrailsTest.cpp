/*
 * Runs the battle's motion effects in a small engine scene and checks what they leave behind:
 * fading copies from ShadowAction, a ribbon from StreakAction, black and white lines from
 * BlinkEffect. The fixture builds a scene, a layer and a fighter. A test then starts an action or
 * adds the effect, lets a counted number of frames pass and looks at children, positions and
 * reference counts. Times follow from the frame count, so 5 frames are 0.1 s. An object that is
 * read after the engine may have dropped it is retained first and released at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "FightModule/Screens/BlinkEffect.h"
#include "FightModule/ShadowAction.h"
#include "FightModule/StreakAction.h"
#include "engine/Actions.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/MotionStreak.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/FreshEngine.h"
#include "support/fixtures/PictureFile.h"
#include "support/peers/TableFolder.h"

namespace {

const engine::Color3B kShadowColour(40, 120, 255);

// A fighter view stand-in at (100, 200) in a layer, at 0.02 s a frame.
class MotionTrailsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = support::freshEngine();
        // The three pictures differ in size, so a scale worked out from the wrong one shows in the
        // blink test. The names jump.png and aa3.png used further down are not written here.
        EXPECT_TRUE(support::writePng(folder.packageRoot() + "Image/Fight/dash.png", 40, 60));
        EXPECT_TRUE(support::writePng(folder.packageRoot() + "Image/Fight/line_black.png", 64, 8));
        EXPECT_TRUE(support::writePng(folder.packageRoot() + "Image/Fight/line_white.png", 32, 16));
        layer = engine::Node::create();
        scene->addChild(layer);
        fighter = engine::Node::create();
        fighter->setPosition(engine::Vec2(100, 200));
        layer->addChild(fighter, 4);
    }
    void TearDown() override {
        // Resetting the engine lets go of the scene, and the drain then frees what still waits in
        // the pool, before the table folder is destroyed along with the fixture.
        support::freshEngine();
        engine::PoolManager::getInstance()->drain();
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(0.02f);
    }
    static ShadowAction* dashShadow(float duration) {
        return ShadowAction::create(duration, 0.4f, 1.0f, true, engine::Vec2(0.24f, 0.15f), kShadowColour,
                                    "Image/Fight/dash.png");
    }
    // Tells copies from other children by their z-order and keeps the child order, so the oldest
    // copy comes first. The pointers are not retained: after frames in which a copy may fade out,
    // call this again.
    std::vector<engine::Node*> copiesOn(engine::Node* node) const {
        std::vector<engine::Node*> copies;
        for (engine::Node* child : node->getChildren()) {
            if (child->getLocalZOrder() == ShadowAction::kCopyZOrder) copies.push_back(child);
        }
        return copies;
    }

    TableFolder folder;
    engine::Scene* scene = nullptr;
    engine::Node* layer = nullptr;
    engine::Node* fighter = nullptr;
};

TEST_F(MotionTrailsTest, ShadowLeavesACopyEachFrameThatStaysWhereItWasMadeAndFades) {
    ShadowAction* shadow = dashShadow(0.1f);
    // This reference keeps the action readable after the fighter has finished with it, and makes
    // the count at the end meaningful.
    shadow->retain();
    fighter->runAction(engine::Spawn::create({engine::MoveBy::create(0.1f, engine::Vec2(100, 0)), shadow}));
    frames(5);
    const std::vector<engine::Node*> copies = copiesOn(fighter);
    // Five frames of 0.02 s fill the 0.1 s duration, with one copy made in each.
    ASSERT_EQ(copies.size(), 5u);
    EXPECT_EQ(shadow->getCopies().size(), 5u);
    for (engine::Node* node : copies) {
        auto* copy = dynamic_cast<engine::Sprite*>(node);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getTexturePath(), "Image/Fight/dash.png");
        EXPECT_EQ(copy->getColor(), kShadowColour);
        EXPECT_EQ(copy->getBlendFunc(), engine::BlendFunc::ADDITIVE);
        EXPECT_EQ(copy->getAnchorPoint(), engine::Vec2(0.24f, 0.15f));
        EXPECT_FLOAT_EQ(copy->getScaleX(), -1.0f);
        EXPECT_FLOAT_EQ(copy->getScaleY(), 1.0f);
        // Placed back where the fighter stood when it was made.
        const engine::Vec2 madeAt = shadow->getCopies().at(copy);
        // A copy is a child of the fighter and would be carried along, so its own position has to
        // make up for the movement: one made at x = 120 must sit at -80 once the fighter stands at
        // 200.
        EXPECT_EQ(fighter->getPosition() + copy->getPosition(), madeAt);
    }
    EXPECT_EQ(fighter->getPosition(), engine::Vec2(200, 200));
    // The first copy has been fading for four frames longer than the last.
    EXPECT_LT(copies.front()->getOpacity(), copies.back()->getOpacity());

    // The first copy goes 0.4 s after it was made, the last 0.4 s after the move ended.
    frames(15);
    // This is frame 20. The copy made in frame 1 lasts 0.4 s, or 20 frames, and so goes in frame
    // 21; the fifth one goes in frame 25.
    EXPECT_EQ(copiesOn(fighter).size(), 5u);
    frames(1);
    EXPECT_EQ(copiesOn(fighter).size(), 4u);
    frames(4);
    EXPECT_TRUE(copiesOn(fighter).empty());
    // References that are merely waiting for the pool would blur the two checks below, so they are
    // dropped first.
    engine::PoolManager::getInstance()->drain();
    EXPECT_TRUE(shadow->getCopies().empty());
    // Only the test's own reference is left: the action let go of itself.
    EXPECT_EQ(shadow->getReferenceCount(), 1u);
    shadow->release();
}

TEST_F(MotionTrailsTest, ShadowLetsGoOfItselfWhenItsFighterIsCleanedUpMidFade) {
    ShadowAction* shadow = dashShadow(0.1f);
    shadow->retain();
    fighter->runAction(shadow);
    // At 0.16 s the shadow's own 0.1 s are over and all five copies are still fading; the first
    // would not be gone before 0.42 s.
    frames(8);
    EXPECT_EQ(shadow->getCopies().size(), 5u);
    // Leaving the scene stops every fade, so no copy would ever remove itself.
    fighter->removeFromParent();
    engine::PoolManager::getInstance()->drain();
    EXPECT_TRUE(shadow->getCopies().empty());
    EXPECT_EQ(shadow->getReferenceCount(), 1u);
    shadow->release();
}

TEST_F(MotionTrailsTest, ShadowWithoutItsPictureMakesNoCopyAndHoldsNothing) {
    // No such picture exists in the folder, so the action has nothing to copy, yet it must still
    // run out and give up its hold on itself.
    ShadowAction* shadow = ShadowAction::create(0.1f, 0.4f, 1.0f, false, engine::Vec2(0.33f, 0.14f), kShadowColour,
                                                "Image/Fight/jump.png");
    shadow->retain();
    fighter->runAction(shadow);
    frames(6);
    EXPECT_TRUE(copiesOn(fighter).empty());
    EXPECT_EQ(shadow->getReferenceCount(), 1u);
    shadow->release();
}

TEST_F(MotionTrailsTest, StreakFollowsTheFighterUnderItAndGoesOnceFaded) {
    StreakAction* streak =
        StreakAction::create(0.2f, 0.3f, 200.0f, engine::Vec2(0, 100), kShadowColour, "Image/Fight/aa3.png");
    ASSERT_NE(streak, nullptr);
    engine::MotionStreak* trail = streak->getStreak();
    ASSERT_NE(trail, nullptr);
    // The trail leaves the layer near the end of the test and is asked for its parent after that,
    // hence the extra reference.
    trail->retain();
    EXPECT_FLOAT_EQ(trail->getFadeTime(), 0.3f);
    EXPECT_FLOAT_EQ(trail->getMinSegment(), 3.0f);
    EXPECT_FLOAT_EQ(trail->getStroke(), 200.0f);
    EXPECT_EQ(trail->getColor(), kShadowColour);
    EXPECT_EQ(trail->getTexturePath(), "Image/Fight/aa3.png");

    fighter->runAction(engine::Spawn::create({engine::MoveBy::create(0.1f, engine::Vec2(100, 0)), streak}));
    // The trail is placed by runAction itself, before a frame has passed: in the fighter's parent,
    // one z-order below the fighter's 4, at (100, 200) plus the offset (0, 100).
    EXPECT_EQ(trail->getParent(), layer);
    EXPECT_EQ(trail->getLocalZOrder(), 3);
    EXPECT_EQ(trail->getPosition(), engine::Vec2(100, 300));
    EXPECT_EQ(trail->getBlendFunc(), engine::BlendFunc::ADDITIVE);
    frames(5);
    EXPECT_EQ(trail->getPosition(), engine::Vec2(200, 300));
    frames(1);  // the trail takes its point in its own update, before the actions of the frame
    ASSERT_FALSE(trail->getPoints().empty());
    EXPECT_EQ(trail->getPoints().front().position, engine::Vec2(100, 300));
    EXPECT_EQ(trail->getPoints().back().position, engine::Vec2(200, 300));
    // Each update records where the previous frame's action left the trail: x = 100, 120, 140,
    // 160, 180 and 200. Steps of 20 are well over the minimum segment of 3, so no point is
    // skipped.
    EXPECT_EQ(trail->getPoints().size(), 6u);

    // The action ends with its 0.2 s; the spent trail stays until its pieces have faded.
    frames(4);
    EXPECT_EQ(trail->getParent(), layer);
    // That makes 24 frames, or 0.48 s. The trail is due to go at 0.5 s, its 0.3 s fade counted
    // from the end of the action at 0.2 s, which is the next frame.
    frames(14);
    EXPECT_EQ(trail->getParent(), layer);
    frames(1);
    EXPECT_EQ(trail->getParent(), nullptr);
    trail->release();
}

TEST_F(MotionTrailsTest, TwoStreaksInARowLeaveTwoSpentTrailsInTheLayer) {
    // Builds new actions at each call, so the two rushes have a StreakAction and a trail of their
    // own. One rush takes 0.2 s: out with the streak, back without it.
    auto rush = [&] {
        return engine::Sequence::create({
            engine::Spawn::create(
                {engine::MoveBy::create(0.1f, engine::Vec2(300, 0)),
                 StreakAction::create(0.1f, 0.5f, 200.0f, engine::Vec2(0, 100), kShadowColour, "Image/Fight/aa3.png")}),
            engine::MoveBy::create(0.1f, engine::Vec2(-300, 0)),
        });
    };
    fighter->runAction(engine::Sequence::create({rush(), rush()}));
    // At 0.4 s both trails are spent but present: the first ended at 0.1 s and stays until 0.6 s,
    // the second ended at 0.3 s and stays until 0.8 s, where the next 20 frames lead.
    frames(20);
    int trails = 0;
    for (engine::Node* child : layer->getChildren()) trails += dynamic_cast<engine::MotionStreak*>(child) != nullptr;
    EXPECT_EQ(trails, 2);
    frames(20);  // the second trail ended at 0.3 s and has faded
    EXPECT_EQ(layer->getChildrenCount(), 1u);
}

TEST_F(MotionTrailsTest, StreakOfAFighterWithoutParentIsNeverShown) {
    engine::Node* alone = engine::Node::create();
    alone->retain();
    StreakAction* streak =
        StreakAction::create(0.1f, 0.3f, 200.0f, engine::Vec2(0, 100), kShadowColour, "Image/Fight/aa3.png");
    streak->retain();
    alone->runAction(streak);
    scene->addChild(alone);  // its actions run from now on; it had no parent when the trail started
    frames(10);
    // The trail goes into the fighter's parent when the action starts. Gaining a parent later does
    // not make up for it, so no point is recorded either.
    EXPECT_EQ(streak->getStreak()->getParent(), nullptr);
    EXPECT_TRUE(streak->getStreak()->getPoints().empty());
    streak->release();
    alone->release();
}

TEST_F(MotionTrailsTest, BlinkShowsBlackThenWhiteLinesAndGoesAfterAFifth) {
    BlinkEffect* blink = BlinkEffect::create();
    ASSERT_NE(blink, nullptr);
    // The lines are made when the effect enters the running scene, not in create().
    EXPECT_TRUE(blink->getAllTargets().empty());
    scene->addChild(blink);
    ASSERT_EQ(blink->getAllTargets().size(), 1u);
    auto* black = dynamic_cast<engine::Sprite*>(blink->getAllTargets().front());
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->getTexturePath(), "Image/Fight/line_black.png");
    EXPECT_EQ(black->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(black->getPosition(), engine::Vec2(640, 360));
    // Stretched to the whole 1280 x 720 screen: 64 x 8 needs 20 and 90 here, while the white 32 x
    // 16 picture needs 40 and 45.
    EXPECT_FLOAT_EQ(black->getScaleX(), 1280.0f / 64);
    EXPECT_FLOAT_EQ(black->getScaleY(), 720.0f / 8);

    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) {
        frames(1);
        shown.push_back(black->isVisible());
    }
    // The black lines stay hidden for two frames, up to 0.04 s, and show in the next two.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true}));
    frames(1);  // 0.1 s: the white lines take over
    ASSERT_EQ(blink->getAllTargets().size(), 1u);
    auto* white = dynamic_cast<engine::Sprite*>(blink->getAllTargets().front());
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getTexturePath(), "Image/Fight/line_white.png");
    EXPECT_FLOAT_EQ(white->getScaleX(), 1280.0f / 32);
    EXPECT_FLOAT_EQ(white->getScaleY(), 720.0f / 16);
    EXPECT_EQ(blink->getChildrenCount(), 1u);
    frames(1);
    EXPECT_FALSE(white->isVisible());
    // The effect removes itself in the frames that follow, and this reference keeps it alive for
    // the last checks.
    blink->retain();
    frames(4);  // 0.2 s
    EXPECT_EQ(blink->getParent(), nullptr);
    EXPECT_TRUE(blink->getAllTargets().empty());
    blink->release();
}

}  // namespace
