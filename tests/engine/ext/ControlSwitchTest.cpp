/*
 * Checks that a switch reports VALUE_CHANGED for calls and taps, and that it claims touches just
 * while it is enabled and the touch is inside its box. One test walks a single control through
 * these states in order, so its later counts depend on the earlier steps.
 */
#include "engine/ext/ControlSwitch.h"

#include <gtest/gtest.h>

#include <vector>

#include "../RunningScene.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Sprite.h"

using namespace engine;
using namespace engine::ext;

namespace {

Sprite* part() {
    Sprite* sprite = Sprite::create();
    sprite->setContentSize(Size(80, 30));
    return sprite;
}

class ControlSwitches : public RunningScene {};

TEST_F(ControlSwitches, SetOnAndTapsReportValueChanged) {
    ControlSwitch* control = ControlSwitch::create(part(), part(), part(), part());
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->isOn());
    EXPECT_EQ(control->getContentSize(), Size(80, 30));
    std::vector<bool> states;
    control->addTargetWithActionForControlEvents(
        control, [&](Ref*, Control::EventType) { states.push_back(control->isOn()); },
        Control::EventType::VALUE_CHANGED);
    control->setOn(true);  // unchanged, reported
    control->setPosition(Vec2(100, 100));
    scene_->addChild(control);
    // Asked who would take a touch, an enabled control inside its box says it would.
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    ASSERT_EQ(input->touchClaimersAt(Vec2(100, 100)).size(), 1u);
    EXPECT_EQ(input->touchClaimersAt(Vec2(100, 100))[0]->getAssociatedNode(), control);
    // The touch is 100 to the right of the control's position, more than its whole width of 80, so
    // it is outside the box.
    EXPECT_TRUE(input->touchClaimersAt(Vec2(200, 100)).empty());
    control->setEnabled(false);
    EXPECT_TRUE(input->touchClaimersAt(Vec2(100, 100)).empty());
    control->setEnabled(true);
    tap(Vec2(100, 100));
    frames(1);
    // The first entry is from setOn(true), which changed nothing, and the second from the tap,
    // which turned the switch off.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));

    control->removeTargetWithActionForControlEvents(control, Control::EventType::VALUE_CHANGED);
    // This does change the state, from off to on, yet the count stays at 2 because the handler was
    // removed.
    control->setOn(true);
    EXPECT_EQ(states.size(), 2u);
}

TEST_F(ControlSwitches, AMissingSpriteGivesNoSwitch) {
    EXPECT_EQ(ControlSwitch::create(part(), nullptr, part(), part()), nullptr);
}

}  // namespace
