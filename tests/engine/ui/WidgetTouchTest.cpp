/*
 * Drives injected touches through the event dispatcher of a running scene and checks which widget
 * hears them and in what phase. The fixture puts one button in the scene and gives it a listener
 * that appends a line to a shared log. Each test injects touches or taps, runs at least a frame,
 * then takes the log, which empties it for the next step. The tests cover release inside and
 * outside, the pressed look, states that block touches, a swallowing layer, and removal from
 * within a callback.
 */
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../RunningScene.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

using namespace engine;
using namespace engine::ui;

namespace {

using Type = Widget::TouchEventType;

class WidgetTouches : public RunningScene {
protected:
    void SetUp() override {
        RunningScene::SetUp();
        button_ = makeButton("button", Vec2(100, 100));
        scene_->addChild(button_);
    }

    // A 40 x 20 button centred on `centre` that writes "<name> <phase>".
    Button* makeButton(const std::string& name, const Vec2& centre) {
        Button* button = Button::create();
        button->ignoreContentAdaptWithSize(false);
        // Centred on (100, 100), this size spans x 80 to 120 and y 90 to 110; the touch points in
        // the tests rely on that.
        button->setContentSize(Size(40, 20));
        button->setPosition(centre);
        // The name is captured by value because the parameter is a reference that may be gone when
        // a touch arrives; the log is reached through the fixture.
        button->addTouchEventListener([this, name](Ref*, Type type) {
            static const char* const kPhases[] = {"began", "moved", "ended", "cancelled"};
            // The phase is used as an index, so the names must stand in the enum's order: 0 began,
            // 1 moved, 2 ended, 3 cancelled.
            heard.push_back(name + " " + kPhases[static_cast<int>(type)]);
        });
        return button;
    }
    static EventDispatcher* input() { return Director::getInstance()->getEventDispatcher(); }
    std::vector<std::string> take() {
        std::vector<std::string> taken;
        // Swapping with an empty vector leaves the log empty, so each call returns just what was
        // heard since the last one.
        taken.swap(heard);
        return taken;
    }

    Button* button_ = nullptr;
    std::vector<std::string> heard;
};

TEST_F(WidgetTouches, ReleasedInsideEndsAndOutsideCancels) {
    input()->injectTouchBegan(0, Vec2(90, 95));
    // (110, 105) is still within the button, so the release there counts as ended.
    input()->injectTouchMoved(0, Vec2(110, 105));
    input()->injectTouchEnded(0, Vec2(110, 105));
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"button began", "button moved", "button ended"}));
    EXPECT_EQ(button_->getTouchBeganPosition(), Vec2(90, 95));
    EXPECT_EQ(button_->getTouchEndPosition(), Vec2(110, 105));

    input()->injectTouchBegan(0, Vec2(100, 100));
    input()->injectTouchMoved(0, Vec2(300, 300));
    frames(1);
    EXPECT_FALSE(button_->isHighlighted());  // the finger left it
    EXPECT_EQ(button_->getShownTextureName(), button_->getNormalTextureName());
    // The same injected end, now at a point outside the button, must reach the listener as
    // cancelled.
    input()->injectTouchEnded(0, Vec2(300, 300));
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"button began", "button moved", "button cancelled"}));

    input()->injectTouchBegan(0, Vec2(100, 100));
    // A cancelled touch stays cancelled even though its point is inside the button.
    input()->injectTouchCancelled(0, Vec2(100, 100));
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"button began", "button cancelled"}));
}

TEST_F(WidgetTouches, PressedLookFollowsTheFinger) {
    button_->loadTextures("normal.png", "pressed.png", "disabled.png");
    input()->injectTouchBegan(0, Vec2(100, 100));
    frames(1);
    EXPECT_TRUE(button_->isHighlighted());
    EXPECT_EQ(button_->getShownTextureName(), "pressed.png");
    input()->injectTouchEnded(0, Vec2(100, 100));
    frames(1);
    EXPECT_EQ(button_->getShownTextureName(), "normal.png");
    button_->setBright(false);
    EXPECT_EQ(button_->getShownTextureName(), "disabled.png");
}

TEST_F(WidgetTouches, DisabledHiddenOrUntouchableWidgetsGetNothing) {
    Layout* panel = Layout::create();
    scene_->addChild(panel);
    Button* inPanel = makeButton("inPanel", Vec2(300, 300));
    panel->addChild(inPanel);
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<void()> undo;
        Vec2 at;
    };
    // Each case blocks touches in one way and then undoes it, so the cases share the two buttons
    // without affecting one another. The last three act on the parent and aim at its child.
    const Case cases[] = {
        {"disabled", [&] { button_->setEnabled(false); }, [&] { button_->setEnabled(true); }, Vec2(100, 100)},
        {"hidden", [&] { button_->setVisible(false); }, [&] { button_->setVisible(true); }, Vec2(100, 100)},
        {"touch off", [&] { button_->setTouchEnabled(false); }, [&] { button_->setTouchEnabled(true); },
         Vec2(100, 100)},
        {"hidden parent", [&] { panel->setVisible(false); }, [&] { panel->setVisible(true); }, Vec2(300, 300)},
        {"disabled parent", [&] { panel->setEnabled(false); }, [&] { panel->setEnabled(true); }, Vec2(300, 300)},
        {"clipping parent", [&] { panel->setClippingEnabled(true); }, [&] { panel->setClippingEnabled(false); },
         Vec2(300, 300)},
    };
    // The dispatcher's question who would claim a touch there answers as the touch does.
    const auto claimers = [](const Vec2& at) {
        std::vector<Node*> nodes;
        for (EventListenerTouchOneByOne* listener : input()->touchClaimersAt(at)) {
            nodes.push_back(listener->getAssociatedNode());
        }
        return nodes;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        // Asked before the tap, so the dispatcher's answer and the real delivery are compared in
        // the same state.
        EXPECT_TRUE(claimers(c.at).empty());
        tap(c.at);
        frames(1);
        EXPECT_TRUE(take().empty());
        c.undo();
        Node* widget = c.at == Vec2(100, 100) ? static_cast<Node*>(button_) : inPanel;
        EXPECT_EQ(claimers(c.at), std::vector<Node*>{widget});
        // The same tap must work after the undo; otherwise a tap that missed the button would pass
        // as a blocked one.
        tap(c.at);
        frames(1);
        EXPECT_EQ(take().size(), 2u);  // began and ended once it is back
    }
    // Not bright is a look only: the button still takes touches.
    button_->setBright(false);
    tap(Vec2(100, 100));
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"button began", "button ended"}));
}

TEST_F(WidgetTouches, AButtonAboveASwallowingModalLayerTakesTheTouch) {
    Layer* modal = Layer::create();
    // Order 10 puts the layer above the fixture's button, which was added without an order.
    scene_->addChild(modal, 10);
    std::vector<std::string> layerHeard;
    auto* swallow = EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [&](Touch*, Event*) {
        layerHeard.push_back("layer began");
        // Returning true claims the touch; with swallowing on, listeners below then hear nothing
        // of it.
        return true;
    };
    swallow->onTouchEnded = [&](Touch*, Event*) { layerHeard.push_back("layer ended"); };
    input()->addEventListenerWithSceneGraphPriority(swallow, modal);
    Button* ok = makeButton("ok", Vec2(640, 360));
    // As a child of the layer the button lies above it, so it is offered the touch first and the
    // layer's log stays empty.
    modal->addChild(ok);

    tap(Vec2(640, 360));
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"ok began", "ok ended"}));
    EXPECT_TRUE(layerHeard.empty());

    // Beside the button the layer swallows, so the button under the layer gets nothing.
    tap(Vec2(100, 100));
    frames(1);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(layerHeard, (std::vector<std::string>{"layer began", "layer ended"}));
}

TEST_F(WidgetTouches, ACallbackMayRemoveItsWidget) {
    // This listener takes the place of the one from the setup: the expected log holds no "button
    // began".
    button_->addTouchEventListener([this](Ref*, Type type) {
        heard.push_back("phase " + std::to_string(static_cast<int>(type)));
        if (type == Type::ENDED) button_->removeFromParent();
    });
    tap(Vec2(100, 100));
    // The second frame runs with the button already out of the scene, so trouble left behind by
    // the removal has a chance to show.
    frames(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"phase 0", "phase 2"}));
}

}  // namespace
