/*
 * Checks a slide bar that picks a quantity from 1 to a maximum, by thumb or by its two end
 * buttons. The fixture writes placeholder pictures of known sizes first, because the expected
 * positions are worked out from them. Setting a new maximum puts the quantity back to 1, and the
 * tests rely on this to start each case afresh. The bubble and an outside total text must follow
 * each change of quantity.
 */
#include "Widget/QuantitySlideBar.h"

#include "engine/Sprite.h"
#include "engine/ext/ControlSlider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/WidgetTestScreen.h"

#include <vector>

namespace {

class QuantitySlideBarTest : public WidgetTestScreen {
protected:
    QuantitySlideBarTest() {
        // These must exist before create() is called, since the bar stays empty when a picture is
        // missing.
        picture("Image/UIbeibao/img_tiao_shuliang_2.png", 300, 20);
        picture("Image/UIbeibao/img_tiao_shuliang_1.png", 300, 20);
        picture("Image/UIbeibao/btn_shuliang_1.png", 30, 30);
        picture("Image/UIbeibao/btn_shuliang_2.png", 30, 30);
        for (const char* button : {"MAX_1", "MAX_2", "MIN_1", "MIN_2"}) {
            picture(std::string("Image/UIbeibao/btn_") + button + ".png", 60, 40);
        }
        picture("Image/UIbeibao/img_shuliang_di2.png", 50, 36);
    }

    QuantitySlideBar* barInScene() {
        QuantitySlideBar* bar = QuantitySlideBar::create();
        bar->setPosition(engine::Vec2(640, 360));
        scene->addChild(bar);
        return bar;
    }
    // The usable range of the slider is 0.15 to 0.85, so fraction 0 gives 0.15, 0.5 gives 0.5 and
    // 1 gives 0.85.
    static void slideTo(QuantitySlideBar* bar, float fraction) { bar->getSlider()->setValue(0.15f + fraction * 0.7f); }
    // MAX first, then MIN, as the bar adds them.
    static std::vector<engine::ui::Button*> buttons(QuantitySlideBar* bar) {
        std::vector<engine::ui::Button*> found;
        for (engine::Node* child : bar->getChildren()) {
            if (auto* button = dynamic_cast<engine::ui::Button*>(child)) found.push_back(button);
        }
        return found;
    }
};

}  // namespace

TEST_F(QuantitySlideBarTest, ThumbPlaceGivesTheQuantity) {
    struct Case {
        int max;
        float fraction;
        int quantity;
    };
    // The results fit 1 + fraction * (max - 1), rounded to the nearest whole: with a maximum of
    // 10, 0.05 gives 1.45 and so 1, while 0.1 gives 1.9 and so 2. A maximum of 1 leaves 1 at any
    // place.
    const Case cases[] = {{10, 0.0f, 1},  {10, 0.05f, 1}, {10, 0.1f, 2}, {10, 0.5f, 6}, {10, 0.95f, 10},
                          {10, 1.0f, 10}, {1, 0.0f, 1},   {1, 0.6f, 1},  {1, 1.0f, 1},  {3, 0.34f, 2}};
    QuantitySlideBar* bar = barInScene();
    ASSERT_NE(bar->getSlider(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.max << " at " << c.fraction);
        bar->setMaxQuantity(c.max);
        // The thumb still stood where the case before left it, so this shows that a new maximum
        // resets the quantity.
        EXPECT_EQ(bar->getCurrentQuantity(), 1);
        slideTo(bar, c.fraction);
        EXPECT_EQ(bar->getCurrentQuantity(), c.quantity);
    }
}

TEST_F(QuantitySlideBarTest, EndButtonsReactOnReleaseWithAClick) {
    QuantitySlideBar* bar = barInScene();
    const std::vector<engine::ui::Button*> ends = buttons(bar);
    ASSERT_EQ(ends.size(), 2u);
    // The buttons mirror each other at 165 and -165 around the middle of the bar.
    EXPECT_FLOAT_EQ(ends[0]->getPositionX(), 150 + 30 - 15);
    EXPECT_FLOAT_EQ(ends[1]->getPositionX(), -(150 + 30 - 15));
    for (int max : {1, 7, 250}) {
        SCOPED_TRACE(max);
        bar->setMaxQuantity(max);
        const int clicksBefore = clicks();
        // A press alone must neither change the quantity nor make a sound; both wait for the
        // release.
        bar->selectMaxValue(ends[0], engine::ui::Widget::TouchEventType::BEGAN);
        EXPECT_EQ(bar->getCurrentQuantity(), 1);
        EXPECT_EQ(clicks(), clicksBefore);
        tapOn(ends[0]);
        EXPECT_EQ(bar->getCurrentQuantity(), max);
        tapOn(ends[1]);
        EXPECT_EQ(bar->getCurrentQuantity(), 1);
        // One click per tap, even with a maximum of 1, where neither button changes the quantity.
        EXPECT_EQ(clicks(), clicksBefore + 2);
    }
}

TEST_F(QuantitySlideBarTest, BubbleAndTotalFollowTheThumb) {
    QuantitySlideBar* bar = barInScene();
    engine::ui::Text* total = engine::ui::Text::create();
    scene->addChild(total);
    // The text is filled in at once with quantity 1 times 25, before any slide.
    bar->initDivisorText(total, 25);
    EXPECT_EQ(total->getString(), "25");
    bar->setMaxQuantity(10);
    slideTo(bar, 1.0f);
    EXPECT_EQ(total->getString(), "250");

    engine::Node* bubble = bar->getChildByTag(QuantitySlideBar::kBubbleTag);
    ASSERT_NE(bubble, nullptr);
    const float thumbX = bar->getSlider()->getThumbSprite()->getPositionX();
    // The thumb is placed from the slider's left edge and the bubble from the bar's middle, hence
    // the shift by 150, half of the 300 wide track.
    EXPECT_FLOAT_EQ(bubble->getPositionX(), thumbX - 150);
    auto* count = dynamic_cast<engine::ui::Text*>(bubble->getChildren().at(0));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "10");

    bar->isNeedStroke(true, engine::Color3B(125, 63, 28), 2);
    bar->setMaxQuantity(4);
    EXPECT_EQ(total->getString(), "25");
    EXPECT_EQ(count->getString(), "1");
    // The stroke shows as child nodes of the text, and must reach the total text as well, though
    // that one is not part of the bar.
    EXPECT_FALSE(total->getChildren().empty());
}

TEST_F(QuantitySlideBarTest, WithoutItsPicturesTheBarIsEmptyButUsable) {
    // The fixture has already written this picture, so it is taken away before the bar is made.
    std::remove((folder.packageRoot() + "Image/UIbeibao/btn_shuliang_1.png").c_str());
    QuantitySlideBar* bar = barInScene();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getSlider(), nullptr);
    EXPECT_TRUE(bar->getChildren().empty());
    engine::ui::Text* total = engine::ui::Text::create();
    bar->initDivisorText(total, 3);
    bar->setMaxQuantity(5);
    // With no slider the quantity stays at 1 and the total at 1 times 3, whatever the maximum.
    EXPECT_EQ(bar->getCurrentQuantity(), 1);
    EXPECT_EQ(total->getString(), "3");
}
