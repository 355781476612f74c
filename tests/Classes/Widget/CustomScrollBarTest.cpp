/*
 * Checks the geometry of a scroll bar 400 high: the fixed track, and a thumb made of two end
 * pieces and a stretched middle. A fraction sets the thumb's length and a percentage its place,
 * and only the second call moves the pieces, so tests set the length first.
 */
#include "Widget/CustomScrollBar.h"

#include "engine/ui/ImageView.h"
#include "support/FreshEngine.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class CustomScrollBarTest : public ::testing::Test {
protected:
    CustomScrollBarTest() {
        support::freshEngine();
        bar = CustomScrollBar::create();
        // The bar is given no parent to hold it, so the fixture keeps its own reference and
        // releases it before the engine is reset.
        bar->retain();
        bar->initScrollBar(400.0f);
    }
    ~CustomScrollBarTest() override {
        bar->release();
        support::freshEngine();
    }

    CustomScrollBar* bar = nullptr;
};

TEST_F(CustomScrollBarTest, TrackStandsAtFiveAlongTheWholeHeight) {
    const tagUI_ScrollBar& ui = bar->getUi();
    EXPECT_EQ(bar->getContentSize(), engine::Size(18.0f, 400.0f));
    EXPECT_EQ(ui.trackTop->getPosition(), engine::Vec2(5.0f, 396.0f));
    EXPECT_EQ(ui.trackMiddle->getPosition(), engine::Vec2(5.0f, 200.0f));
    // The middle piece fills the height less 18 for the two ends: 382 / 9, about 42.44.
    EXPECT_FLOAT_EQ(ui.trackMiddle->getScaleY(), (400.0f - 18.0f) / 9.0f);
    EXPECT_EQ(ui.trackBottom->getPosition(), engine::Vec2(5.0f, 5.0f));
    EXPECT_FLOAT_EQ(ui.trackBottom->getRotationSkewX(), 180.0f);
    EXPECT_FLOAT_EQ(ui.thumbBottom->getRotationSkewX(), 180.0f);
    EXPECT_EQ(ui.trackBottom->getTextureName(), ui.trackTop->getTextureName());
    // Built with a full-length thumb at the top.
    EXPECT_FLOAT_EQ(bar->getThumbLength(), 400.0f);
    EXPECT_FLOAT_EQ(ui.thumbMiddle->getPositionY(), 200.0f);
}

// The fraction is held between 0 and 1, with NaN counting as 0, and multiplied by 400. The middle
// stands at 400 - length / 2 - percent / 100 * (400 - length), and the ends 9 inside the thumb's
// edges. For 0.25 and 50 percent that is length 100, middle 400 - 50 - 150 = 200, top 241 and
// bottom 159.
TEST_F(CustomScrollBarTest, ThumbLengthAndPlace) {
    struct Case {
        float fraction;
        float percent;
        float length;
        float middle, top, bottom;
    };
    const Case cases[] = {
        {0.25f, 0.0f, 100.0f, 350.0f, 391.0f, 309.0f},
        {0.25f, 100.0f, 100.0f, 50.0f, 91.0f, 9.0f},
        {0.25f, 99.95f, 100.0f, 50.0f, 91.0f, 9.0f},     // within a thousandth: the bottom exactly
        {0.25f, -0.2f, 100.0f, 350.0f, 391.0f, 309.0f},  // above the top: the top exactly
        {0.25f, 50.0f, 100.0f, 200.0f, 241.0f, 159.0f},
        {1.5f, 0.0f, 400.0f, 200.0f, 391.0f, 9.0f},
        {-0.2f, 0.0f, 0.0f, 400.0f, 391.0f, 409.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, 400.0f, 391.0f, 409.0f},
    };
    const tagUI_ScrollBar& ui = bar->getUi();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fraction << " " << c.percent);
        bar->setScrollBarLengthPercent(c.fraction);
        bar->setScrollBarPercentY(c.percent);
        EXPECT_FLOAT_EQ(bar->getThumbLength(), c.length);
        EXPECT_FLOAT_EQ(ui.thumbMiddle->getPositionY(), c.middle);
        EXPECT_FLOAT_EQ(ui.thumbTop->getPositionY(), c.top);
        EXPECT_FLOAT_EQ(ui.thumbBottom->getPositionY(), c.bottom);
        EXPECT_FLOAT_EQ(ui.thumbMiddle->getPositionX(), 5.5f);
        EXPECT_FLOAT_EQ(ui.thumbMiddle->getScaleY(), (c.length - 18.0f) / 3.0f);
    }
}

// The thumb is first sent to the bottom, so that falling back to the top, with its middle at 350,
// could not pass for staying put.
TEST_F(CustomScrollBarTest, APlaceThatIsNoNumberLeavesTheThumbWhereItWas) {
    bar->setScrollBarLengthPercent(0.25f);
    bar->setScrollBarPercentY(100.0f);
    for (float percent : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(percent);
        bar->setScrollBarPercentY(percent);
        EXPECT_FLOAT_EQ(bar->getUi().thumbMiddle->getPositionY(), 50.0f);
        EXPECT_FLOAT_EQ(bar->getUi().thumbTop->getPositionY(), 91.0f);
    }
}

// A thumb of length 200 at the bottom would have its top piece at 191, but it stays at 91 until a
// place is set again. Code that changes the fraction has to set the percentage afterwards.
TEST_F(CustomScrollBarTest, ChangingTheFractionAloneLeavesTheThumbWhereItWas) {
    bar->setScrollBarLengthPercent(0.25f);
    bar->setScrollBarPercentY(100.0f);
    bar->setScrollBarLengthPercent(0.5f);
    EXPECT_FLOAT_EQ(bar->getUi().thumbTop->getPositionY(), 91.0f);
    EXPECT_FLOAT_EQ(bar->getUi().thumbBottom->getPositionY(), 9.0f);
}

}  // namespace
