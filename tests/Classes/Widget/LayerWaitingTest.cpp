/*
 * Drives the engine's main loop in fixed steps and checks the mask that LayerWaiting shows through
 * static calls. Showing and hiding do not count calls, the mask fades in and blocks touches, and
 * it takes itself off after 45 seconds. The tests look at two things together: how many masks
 * stand on a scene, and which one shown() names.
 */
#include "Widget/LayerWaiting.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "support/FreshEngine.h"

#include <gtest/gtest.h>

using support::freshEngine;

namespace {

class LayerWaitingTest : public ::testing::Test {
protected:
    // The mask is reached through static calls, so a scene or mask left by one test could be
    // counted by the next; the engine is reset on both sides.
    LayerWaitingTest() { freshEngine(); }
    ~LayerWaitingTest() override { freshEngine(); }

    engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }

    // Looks at direct children only; a mask nested deeper would not be counted.
    int masksOn(engine::Scene* on) const {
        int count = 0;
        for (engine::Node* child : on->getChildren()) count += dynamic_cast<LayerWaiting*>(child) != nullptr;
        return count;
    }

    void advance(float seconds) {
        // The added 0.5 rounds to the nearest frame, as a float quotient just under a whole number
        // would otherwise lose one: 0.74 seconds gives 37 frames.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
            engine::Director::getInstance()->mainLoop(0.02f);
        }
    }
};

}  // namespace

TEST_F(LayerWaitingTest, CallsDoNotNest) {
    // Hiding with no mask up must do nothing.
    LayerWaiting::hideWaiting();
    LayerWaiting::showWaiting();
    LayerWaiting::showWaiting();
    EXPECT_EQ(masksOn(scene()), 1);
    EXPECT_EQ(LayerWaiting::shown()->getLocalZOrder(), LayerWaiting::kZOrder);
    // One hide undoes both shows.
    LayerWaiting::hideWaiting();
    EXPECT_EQ(masksOn(scene()), 0);
    EXPECT_EQ(LayerWaiting::shown(), nullptr);
}

TEST_F(LayerWaitingTest, FadesInWhileTheRingSpins) {
    LayerWaiting::showWaiting();
    LayerWaiting* mask = LayerWaiting::shown();
    EXPECT_EQ(mask->getOpacity(), 0);
    advance(0.74f);
    // About halfway through the fade, so only a loose range is checked; the end value is due by
    // 1.54 seconds.
    EXPECT_GT(mask->getOpacity(), 20);
    EXPECT_LT(mask->getOpacity(), 65);
    advance(0.8f);
    EXPECT_EQ(mask->getOpacity(), LayerWaiting::kOpacity);
    ASSERT_NE(mask->getUI().imgRing, nullptr);
    EXPECT_EQ(mask->getUI().imgRing->getOpacity(), 255);
    EXPECT_FLOAT_EQ(mask->getUI().imgRing->getScale(), 0.15f);
    EXPECT_GT(mask->getUI().imgRing->getNumberOfRunningActions(), 0u);
}

TEST_F(LayerWaitingTest, RemovesItselfAfterFortyFiveSeconds) {
    LayerWaiting::showWaiting();
    advance(44.9f);
    EXPECT_EQ(masksOn(scene()), 1);
    advance(0.2f);
    EXPECT_EQ(masksOn(scene()), 0);
    EXPECT_EQ(LayerWaiting::shown(), nullptr);
    LayerWaiting::showWaiting();
    EXPECT_EQ(masksOn(scene()), 1);
}

// A mask made by another feature times out on its own and leaves the shared one alone.
TEST_F(LayerWaitingTest, TimeOutOfAnotherMaskLeavesTheSharedOne) {
    // Added by hand, not through showWaiting(), so shown() does not name it.
    scene()->addChild(LayerWaiting::create());
    advance(30.0f);
    LayerWaiting::showWaiting();
    LayerWaiting* shared = LayerWaiting::shown();
    // The first mask is now 45.2 seconds old and gone, the shared one only 15.2; another 30
    // seconds ends that one too.
    advance(15.2f);
    EXPECT_EQ(masksOn(scene()), 1);
    EXPECT_EQ(LayerWaiting::shown(), shared);
    advance(30.0f);
    EXPECT_EQ(masksOn(scene()), 0);
    EXPECT_EQ(LayerWaiting::shown(), nullptr);
}

TEST_F(LayerWaitingTest, MaskThatLostItsSceneGivesWayToOneOnTheNewScene) {
    LayerWaiting::showWaiting();
    engine::Scene* next = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(next);
    engine::Director::getInstance()->mainLoop(0.02f);
    ASSERT_EQ(scene(), next);

    // The first mask was never hidden, so this call must notice that its scene is gone.
    LayerWaiting::showWaiting();
    EXPECT_EQ(masksOn(next), 1);
    EXPECT_EQ(LayerWaiting::shown()->getParent(), next);
    LayerWaiting::hideWaiting();
    EXPECT_EQ(masksOn(next), 0);
}

TEST_F(LayerWaitingTest, TouchesDoNotReachWhatLiesBeneath) {
    engine::ui::Button* button = engine::ui::Button::create();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(engine::Size(200.0f, 100.0f));
    button->setPosition(engine::Vec2(640.0f, 360.0f));
    int presses = 0;
    button->addTouchEventListener([&](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) ++presses;
    });
    scene()->addChild(button);

    LayerWaiting::showWaiting();
    engine::tap(engine::Vec2(640.0f, 360.0f));
    engine::Director::getInstance()->mainLoop(0.02f);
    EXPECT_EQ(presses, 0);

    LayerWaiting::hideWaiting();
    // The same tap now lands, which proves that the mask stopped the first one and not a button
    // out of reach.
    engine::tap(engine::Vec2(640.0f, 360.0f));
    engine::Director::getInstance()->mainLoop(0.02f);
    EXPECT_EQ(presses, 1);
}
