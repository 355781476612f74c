/*
 * Exercises the short-lived message tips through the running scene: what a tip looks like, how its
 * frame fits the text, how it enters and when it leaves. The fixture resets the engine before and
 * after each test, so no tip carries over to the next one. Tests show a tip through the static
 * calls, pick it out of the scene's children with tips() and move time on with advance(), since
 * nothing happens between frames on its own.
 */
#include "ToolModule/CustomTips.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PictureSize.h"
#include "engine/ui/Text.h"
#include "support/FreshEngine.h"

#include <gtest/gtest.h>

#include <vector>

using support::freshEngine;

namespace {

const char* const kBackground = "Image/Icon/global/img_tishi_di.png";
const engine::Color3B kYellow(249, 238, 130);

class CustomTipsTest : public ::testing::Test {
protected:
    CustomTipsTest() {
        freshEngine();
        // The frame sizes expected below, 200 wide and 60 high, come from this registration and
        // must change with it.
        engine::ui::PictureSize::registerSize(kBackground, engine::Size(200.0f, 60.0f));
    }
    ~CustomTipsTest() override {
        engine::ui::PictureSize::clearRegisteredSizes();
        freshEngine();
    }

    // The tests index the result by order of showing, so [0] is the older tip and [1] the newer.
    std::vector<CustomTips*> tips() const {
        std::vector<CustomTips*> found;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* tip = dynamic_cast<CustomTips*>(child)) found.push_back(tip);
        }
        return found;
    }

    void advance(float seconds) {
        // Adding 0.5 rounds to the nearest frame count: 1.1 s gives 55 frames of 0.02 s even if
        // the float division lands just under 55.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
            engine::Director::getInstance()->mainLoop(0.02f);
        }
    }
};

}  // namespace

TEST_F(CustomTipsTest, FrameKeepsItsSizeForAShortTextAndGrowsForALongOne) {
    CustomTips::showUtf8("ok", kBackground, 35, kYellow);
    ASSERT_EQ(tips().size(), 1u);
    CustomTips* narrow = tips()[0];
    EXPECT_EQ(narrow->getFrame()->getContentSize().width, 200.0f);
    EXPECT_EQ(narrow->getFrame()->getContentSize().height, 60.0f);
    EXPECT_EQ(narrow->getLocalZOrder(), CustomTips::kZOrder);
    EXPECT_EQ(narrow->getLabel()->getTextColor().r, 249);

    CustomTips::showUtf8("a much longer message that will not fit the frame", kBackground, 35, kYellow);
    CustomTips* wide = tips()[1];
    const float labelWidth = wide->getLabel()->getContentSize().width;
    ASSERT_GT(labelWidth, 200.0f);
    // Past 200 points the frame takes the label's width plus 50 and its height goes from 60 to 70;
    // the label stays centred in the wider frame.
    EXPECT_EQ(wide->getFrame()->getContentSize().width, labelWidth + 50.0f);
    EXPECT_EQ(wide->getFrame()->getContentSize().height, 70.0f);
    EXPECT_EQ(wide->getLabel()->getPosition().x, (labelWidth + 50.0f) / 2);
}

TEST_F(CustomTipsTest, EachTipLeavesTwoSecondsAfterItCame) {
    CustomTips::showUtf8("first", kBackground, 35, kYellow);
    advance(1.0f);
    CustomTips::show("second", kBackground, 35, kYellow);
    ASSERT_EQ(tips().size(), 2u);
    EXPECT_EQ(tips()[0]->getFrame()->getPosition(), tips()[1]->getFrame()->getPosition());
    // The first tip is now 2.1 s old and gone, the second 1.1 s old and still there. One more
    // second brings the second to 2.1 s.
    advance(1.1f);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->getLabel()->getString(), "second");
    advance(1.0f);
    EXPECT_TRUE(tips().empty());
}

TEST_F(CustomTipsTest, EntersWithTheDialogScale) {
    CustomTips::showUtf8("hello", kBackground, 35, kYellow);
    ASSERT_FALSE(tips().empty());
    CustomTips* tip = tips()[0];
    // No frame has run yet, so the entering scale is still at its start; 0.3 s, or 15 frames, is
    // enough for it to reach full size.
    EXPECT_EQ(tip->getFrame()->getScale(), 0.0f);
    advance(0.3f);
    EXPECT_FLOAT_EQ(tip->getFrame()->getScale(), 1.0f);
}
