/*
 * Taps a check box and records what its two listeners report, in the order they run. Both append
 * to the same vector, together with the selected state at that moment, so one comparison proves
 * both the order of the callbacks and the point where the state flips.
 */
#include "engine/ui/CheckBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../RunningScene.h"
#include "engine/EventDispatcher.h"

using namespace engine;
using namespace engine::ui;

namespace {

class CheckBoxes : public RunningScene {
protected:
    void SetUp() override {
        // The base has to run first, since the box is added to its scene_ at the end of this
        // method.
        RunningScene::SetUp();
        box_ = CheckBox::create();
        // No picture gives this box a size, so it is told not to follow its content; otherwise the
        // size set next would not hold.
        box_->ignoreContentAdaptWithSize(false);
        box_->setContentSize(Size(30, 30));
        box_->setPosition(Vec2(50, 50));
        box_->addTouchEventListener([this](Ref*, Widget::TouchEventType type) {
            order.push_back("touch " + std::to_string(static_cast<int>(type)) + " selected " +
                            std::to_string(box_->isSelected()));
        });
        box_->addEventListener([this](Ref*, CheckBox::EventType type) {
            order.push_back("event " + std::to_string(static_cast<int>(type)) + " selected " +
                            std::to_string(box_->isSelected()));
        });
        scene_->addChild(box_);
    }

    CheckBox* box_ = nullptr;
    std::vector<std::string> order;
};

TEST_F(CheckBoxes, TouchEndedThenToggleThenEvent) {
    tap(Vec2(50, 50));
    frames(1);
    // SELECTED is 0, UNSELECTED 1; the touch callback sees the state before the toggle.
    EXPECT_EQ(order, (std::vector<std::string>{"touch 0 selected 0", "touch 2 selected 0", "event 0 selected 1"}));
    // Without this the second comparison would also see the three lines of the first tap.
    order.clear();
    tap(Vec2(50, 50));
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"touch 0 selected 1", "touch 2 selected 1", "event 1 selected 0"}));
}

TEST_F(CheckBoxes, SettingByCodeFiresNothingAndOutsideReleaseKeepsTheState) {
    box_->setSelected(true);
    EXPECT_TRUE(box_->isSelected());
    EXPECT_TRUE(order.empty());

    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    input->injectTouchBegan(0, Vec2(50, 50));
    input->injectTouchMoved(0, Vec2(200, 200));
    input->injectTouchEnded(0, Vec2(200, 200));
    frames(1);
    EXPECT_TRUE(box_->isSelected());
    // A release away from the box ends in touch 3 where a tap ends in 2, and no event line follows
    // it.
    EXPECT_EQ(order.back(), "touch 3 selected 1");
}

}  // namespace
