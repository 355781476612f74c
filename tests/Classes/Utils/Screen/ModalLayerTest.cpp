/*
 * Checks that a modal layer dims the window, keeps touches from what lies beneath it and leaves
 * its parent once. A scene runs in a 720 by 720 window, with a touch listener beneath a pop-up
 * that has one button; tests tap a point, run a frame and look at the two counters. Closing takes
 * two steps: dispose, or a tap on an empty spot when that is switched on, only asks for the
 * removal, and a later frame carries it out.
 */
#include "Utils/Screen/ModalLayer.h"

#include <gtest/gtest.h>

#include "Utils/Device/SoundUtils.h"
#include "engine/AudioEngine.h"
#include "engine/AutoreleasePool.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "engine/ui/Button.h"
#include "support/WritableFolder.h"

namespace {

// A pop-up with one button in the middle of the window.
class TestPopup : public ModalLayer {
public:
    static TestPopup* create() { return engine::createInitialised(new TestPopup()); }
    bool init() override {
        // The base is set up first, and its failure is passed on before a button is made.
        if (!ModalLayer::init()) return false;
        button = engine::ui::Button::create();
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(engine::Size(100.0f, 50.0f));
        button->setPosition(engine::Vec2(360.0f, 360.0f));
        button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            // Counted on ENDED only, so one tap with its press and release adds one.
            if (type == engine::ui::Widget::TouchEventType::ENDED) ++buttonPresses;
        });
        addChild(button);
        return true;
    }

    ~TestPopup() override {
        // The flag lies outside the object, so a test can read it once the pop-up is gone; it
        // stays null unless a test sets it.
        if (destroyed != nullptr) *destroyed = true;
    }

    engine::ui::Button* button = nullptr;
    int buttonPresses = 0;
    bool* destroyed = nullptr;
};

class ModalLayerTest : public ::testing::Test {
protected:
    ModalLayerTest() {
        director->reset();
        director->setView(engine::View::create("test"));
        // Window and design size are equal, so a tap at 360, 360 lands on that same point in the
        // scene.
        director->getView()->setFrameSize(720.0f, 720.0f);
        director->getView()->setDesignResolutionSize(720.0f, 720.0f, engine::ResolutionPolicy::SHOW_ALL);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        // Something beneath the pop-up that would react to a touch.
        auto* beneath = engine::EventListenerTouchOneByOne::create();
        beneath->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBeneath;
            return true;
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(beneath, scene);
        frame();
        popup = TestPopup::create();
        popup->show(scene, 10);
        SoundUtils::getInstance()->setSubmissionBuild(false);
        SoundUtils::getInstance()->setSoundEffectOn(true);
        // Cleared last, so that the calls a test reads are those it caused.
        engine::AudioEngine::getInstance()->clearCalls();
    }
    ~ModalLayerTest() override {
        director->reset();
        engine::AudioEngine::getInstance()->clearCalls();
    }

    void frame() { director->mainLoop(0.02f); }
    void tapAndFrame(float x, float y) {
        engine::tap(engine::Vec2(x, y));
        frame();
    }

    WritableFolder folder;
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = nullptr;
    TestPopup* popup = nullptr;
    int touchesBeneath = 0;
};

}  // namespace

TEST_F(ModalLayerTest, DimsAndSwallowsTouches) {
    EXPECT_EQ(popup->getOpacity(), 156);
    EXPECT_EQ(popup->getColor().r, 0);
    // The button spans 310 to 410 across and 335 to 385 in height, so this tap hits it and the one
    // at 50, 50 misses.
    tapAndFrame(360.0f, 360.0f);
    EXPECT_EQ(popup->buttonPresses, 1);
    tapAndFrame(50.0f, 50.0f);
    EXPECT_EQ(popup->buttonPresses, 1);
    EXPECT_EQ(touchesBeneath, 0);
    // A close would take effect one frame after the tap, so one more frame must pass before the
    // parent is checked.
    frame();
    EXPECT_EQ(popup->getParent(), scene);  // no close without click-empty dispose
}

TEST_F(ModalLayerTest, InvisibleLayerLetsTouchesThrough) {
    popup->setVisible(false);
    tapAndFrame(50.0f, 50.0f);
    EXPECT_EQ(touchesBeneath, 1);
}

TEST_F(ModalLayerTest, ClickEmptyDisposeClosesOnTheNextFrame) {
    popup->setClickEmptyDispose(true);
    // Held by the test, since removal from the scene could drop the last reference and the parent
    // is read afterwards.
    popup->retain();
    tapAndFrame(50.0f, 50.0f);
    const std::vector<engine::AudioEngine::Call> click = {{"playEffect", "Sound/effect/dianji.ogg", false}};
    EXPECT_EQ(engine::AudioEngine::getInstance()->calls(), click);
    EXPECT_EQ(popup->getParent(), scene);  // still there in the frame of the touch
    frame();
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

TEST_F(ModalLayerTest, DisposeTwiceRemovesOnce) {
    auto* sibling = engine::Node::create();
    scene->addChild(sibling);
    popup->retain();
    popup->dispose();
    popup->dispose();
    // Counted after both calls: the layer is still among the children, and the next frame must
    // take away exactly one.
    const size_t children = scene->getChildren().size();
    frame();
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(scene->getChildren().size(), children - 1);
    frame();
    EXPECT_EQ(sibling->getParent(), scene);
    popup->release();
}

TEST_F(ModalLayerTest, DestroyedBeforeItsRemovalGetsNoLateCall) {
    // Disposed and gone at the end of the frame, before its removal was due. It never
    // entered a scene, so nothing paused the removal: only its destruction cancels it.
    bool destroyed = false;
    TestPopup* orphan = TestPopup::create();
    orphan->destroyed = &destroyed;
    orphan->dispose();
    // The pool holds the only reference to the orphan, so draining it destroys the pop-up with its
    // removal still pending.
    engine::PoolManager::getInstance()->drain();
    ASSERT_TRUE(destroyed);
    // A late removal would reach freed memory, which AddressSanitizer reports.
    frame();
    frame();
    EXPECT_EQ(popup->getParent(), scene);
}
