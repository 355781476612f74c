/*
 * Drives the battle background through its image changes, its fade and its tilt, with small
 * generated pictures in a temporary package folder. The fixture writes two picture sets that
 * differ by one image, so a change of background also shows how a layer stands when its support is
 * missing. The timed tests advance the director by hand in steps of 0.02 seconds and look just
 * before and just after an effect should end. Callbacks count into a local variable, which shows
 * both when they run and that they do not run twice.
 */
#include <gtest/gtest.h>

#include "FightModule/Screens/LayerFightBack.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/FreshEngine.h"
#include "support/fixtures/PictureFile.h"
#include "support/peers/TableFolder.h"

namespace {

// Background 5 has all five images (b1 200 high, f3 150 high); background 6 lacks b1.
class LayerFightBackTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = support::freshEngine();
        // Distinct heights make positions tell which image was measured: a layer at y 200 stands
        // on b1, while the height of f3 would give 150.
        for (const char* image : {"b1.png", "b2.png", "f1.png", "f2.png", "f3.png"}) {
            const int height = std::string(image) == "f3.png" ? 150 : 200;
            picture("Image/Fight/FightBg5/" + std::string(image), height);
            if (std::string(image) != "b1.png") picture("Image/Fight/FightBg6/" + std::string(image), height);
        }
        // This picture lies outside the numbered folders, so it exists whichever background is
        // chosen.
        picture("Image/Fight/b.png", 10);
    }
    void TearDown() override {
        support::freshEngine();
        engine::PoolManager::getInstance()->drain();
    }
    void picture(const std::string& path, int height) {
        EXPECT_TRUE(support::writePng(folder.packageRoot() + path, 1280, height));
    }
    void frames(float seconds) {
        // The 0.001 margin absorbs float rounding in t, which could otherwise add a frame: 0.28
        // seconds is 14 steps, not 15.
        for (float t = 0.0f; t < seconds - 0.001f; t += 0.02f) engine::Director::getInstance()->mainLoop(0.02f);
    }

    TableFolder folder;
    engine::Scene* scene = nullptr;
};

}  // namespace

TEST_F(LayerFightBackTest, ImagesStandOnTheBackImageOrTheBottomEdge) {
    engine::Node* fighters = engine::Node::create();
    LayerFightBack* back = LayerFightBack::create(5, fighters);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getFarBack()->getPosition(), engine::Vec2(640, 765));
    EXPECT_FLOAT_EQ(back->getFarBack()->getScale(), 1.1f);
    EXPECT_EQ(back->getBack()->getPosition(), engine::Vec2(640, 200));
    EXPECT_EQ(back->getFront()->getPosition(), engine::Vec2(640, 200));
    EXPECT_EQ(back->getSecondFront()->getPosition(), engine::Vec2(640, 200));
    ASSERT_NE(back->getOverlay(), nullptr);
    // The overlay hangs on the node passed to create, not on the background, so it can be ordered
    // among that node's children.
    EXPECT_EQ(back->getOverlay()->getParent(), fighters);
    EXPECT_EQ(back->getOverlay()->getLocalZOrder(), LayerFightBack::kOverlayZOrder);
    EXPECT_TRUE(back->getOverlay()->isVisible());
    EXPECT_EQ(back->getOverlay()->getBlendFunc().src, 0x0306u);
    EXPECT_EQ(back->getOverlay()->getBlendFunc().dst, 0x0303u);
    EXPECT_EQ(back->getDarkening()->getOpacity(), 0);

    back->change(6);
    EXPECT_FALSE(back->getBack()->isVisible());
    EXPECT_EQ(back->getFront()->getPosition(), engine::Vec2(640, 0)) << "no b1: on the bottom edge";
    EXPECT_EQ(back->getSecondFront()->getPosition(), engine::Vec2(640, 0));

    // No picture was written for 77, so each of the five sprites must hide instead of keeping its
    // previous image.
    back->change(77);
    for (engine::Sprite* sprite :
         {back->getFarBack(), back->getBack(), back->getFront(), back->getSecondFront(), back->getOverlay()}) {
        EXPECT_FALSE(sprite->isVisible());
    }

    LayerFightBack* alone = LayerFightBack::create(5, nullptr);
    EXPECT_EQ(alone->getOverlay(), nullptr) << "no parent, no f3";
}

TEST_F(LayerFightBackTest, FadeChangeTakesOneSecondAndEndsOnce) {
    LayerFightBack* back = LayerFightBack::create(5, nullptr);
    scene->addChild(back);
    int done = 0;
    back->changeWithFade(6, [&done] { ++done; });
    // Counted while the curtain is still a child, so the later count can be one less.
    const size_t withCurtain = back->getChildrenCount();
    // 26 frames take the fade just past its middle, where the images have already been swapped;
    // the callback is due much later, with 0.96 seconds still too early and 1.06 enough.
    frames(0.52f);
    EXPECT_EQ(back->getBgId(), 6);
    frames(0.44f);
    EXPECT_EQ(done, 0);
    frames(0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(back->getChildrenCount(), withCurtain - 1) << "the curtain went first";
    frames(1.0f);
    EXPECT_EQ(done, 1);

    // A fade without a callback must still run to its end and change the background.
    back->changeWithFade(5, nullptr);
    frames(1.1f);
    EXPECT_EQ(back->getBgId(), 5);
}

TEST_F(LayerFightBackTest, TiltAndReturnRestoreTheScales) {
    LayerFightBack* back = LayerFightBack::create(5, scene);
    scene->addChild(back);
    int done = 0;
    back->start3dEffect([&done] { ++done; });
    // The tilt ends between 0.28 and 0.32 seconds, so the two checks bracket its callback.
    frames(0.28f);
    EXPECT_EQ(done, 0);
    frames(0.04f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(back->getFarBack()->getScale(), 1.0f);
    EXPECT_EQ(back->getDarkening()->getOpacity(), 255);
    // The same counter goes on, so 2 means one call from each direction.
    back->return3dEffect([&done] { ++done; });
    frames(0.32f);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(back->getFarBack()->getScale(), 1.1f);
    EXPECT_FLOAT_EQ(back->getSecondFront()->getScale(), 1.0f);
    EXPECT_EQ(back->getDarkening()->getOpacity(), 0);
    // An action left running could still alter the scales that were just restored.
    EXPECT_EQ(back->getNumberOfRunningActions(), 0u);
}
