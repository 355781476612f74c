/*
 * Checks a single buff effect node apart from any fighter: which arguments give no node, which
 * movement it plays, and when it leaves its parent. The fourth argument of create() chooses the
 * one-shot, which plays "once" and removes itself; otherwise the node loops "circle" until
 * somebody removes it. The fifth mirrors the node. SetUp writes the animation files first, and a
 * node moves on only after it has been added to the view in the running scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "FightModule/Screens/UIBuff.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "support/FreshEngine.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/peers/TableFolder.h"

namespace {

// Effect 7001 has "once" (30 frames, half a second) and "circle" (looping); effect 7002 has
// no "once"; effect 7009 has no files at all.
class UIBuffTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = support::freshEngine();
        effect(7001, {{"once", 30, false, 0, {}}, {"circle", 20, true, 0, {}}});
        effect(7002, {{"circle", 20, true, 0, {}}});
        view = engine::Node::create();
        scene->addChild(view);
    }
    void TearDown() override {
        support::freshEngine();
        // Nodes that only the pool still holds are destroyed here instead of living on into the
        // next test.
        engine::PoolManager::getInstance()->drain();
    }
    void effect(int resId, const std::vector<support::ArmatureMovement>& movements) {
        const std::string id = std::to_string(resId);
        ASSERT_TRUE(
            support::writeArmatureExport(folder.packageRoot() + "Image/AniBuff/" + id + "/" + id + ".ExportJson",
                                         {{id, {{"effect", {{"effect.png", 40, 40}}}}, movements}}));
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(0.02f);
    }

    TableFolder folder;
    engine::Scene* scene = nullptr;
    engine::Node* view = nullptr;
};

TEST_F(UIBuffTest, NegativeIdsGiveNoNodeAndResourceZeroAnEmptyOne) {
    EXPECT_EQ(UIBuff::create(-1, 11, 7001, false, false), nullptr);
    EXPECT_EQ(UIBuff::create(3, -1, 7001, false, false), nullptr);
    EXPECT_EQ(UIBuff::create(3, 11, -1, false, false), nullptr);
    // Resource 0 is a valid request for a node without a picture: it keeps its ids but has no
    // armature and no child. Only a negative value makes create() return null.
    UIBuff* empty = UIBuff::create(3, 11, 0, true, true);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getBuffId(), 3);
    EXPECT_EQ(empty->getBuffType(), 11);
    EXPECT_EQ(empty->getAnimation(), nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
}

TEST_F(UIBuffTest, LoopPlaysCircleAndStaysAndAFlipMirrorsTheWholeNode) {
    UIBuff* loop = UIBuff::create(3, 11, 7001, false, true);
    ASSERT_NE(loop, nullptr);
    ASSERT_NE(loop->getAnimation(), nullptr);
    EXPECT_EQ(loop->getAnimation()->getName(), "7001");
    EXPECT_EQ(loop->getAnimation()->getParent(), loop);
    EXPECT_EQ(loop->getAnimation()->getAnimation()->getCurrentMovementID(), "circle");
    EXPECT_FLOAT_EQ(loop->getScaleX(), -1.0f);
    view->addChild(loop);
    // 100 steps of 0.02 seconds are two seconds, enough for the loop to have started over, and the
    // node must still be there.
    frames(100);
    EXPECT_EQ(loop->getParent(), view);

    UIBuff* plain = UIBuff::create(4, 11, 7001, false, false);
    EXPECT_FLOAT_EQ(plain->getScaleX(), 1.0f);
}

TEST_F(UIBuffTest, OneShotRemovesItselfTheFrameAfterItsMovementSignals) {
    UIBuff* once = UIBuff::create(3, 11, 7001, true, false);
    ASSERT_NE(once, nullptr);
    // The view holds the node only while it is a child. This reference keeps it alive so that
    // getParent() can be read after it has left.
    once->retain();
    EXPECT_EQ(once->getAnimation()->getAnimation()->getCurrentMovementID(), "once");
    view->addChild(once);
    // 25 x 0.02 = 0.5 seconds, exactly the length of the 30-frame movement. The node is still
    // attached at that moment and goes in the next frame.
    frames(25);  // the half-second movement completes
    EXPECT_EQ(once->getParent(), view);
    frames(1);
    EXPECT_EQ(once->getParent(), nullptr);
    once->release();
}

TEST_F(UIBuffTest, OneShotThatCanNeverSignalGoesAtOnce) {
    // Effect 7002 has an armature but no "once", and 7009 has no armature to load. Neither can
    // report the end of a movement, so waiting for it would leave the node on the view for good;
    // it goes in the first frame instead.
    for (int resId : {7002, 7009}) {
        SCOPED_TRACE(resId);
        UIBuff* once = UIBuff::create(3, 11, resId, true, false);
        ASSERT_NE(once, nullptr);
        once->retain();
        view->addChild(once);
        frames(1);
        EXPECT_EQ(once->getParent(), nullptr);
        once->release();
    }
}

}  // namespace
