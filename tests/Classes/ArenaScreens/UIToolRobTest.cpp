/*
 * Checks the item head widget: where its stars, count, label, level and advance marks stand, and
 * which values make, keep or hide them. The fixture makes pictures of known sizes first, so every
 * expected position can be worked out from the 94 x 94 icon. Each test then calls setters on one
 * head and reads the child widgets back; several setters treat a value below one as nothing to
 * show, so the order of calls within a test matters.
 */
#include "ArenaModule/Screens/UIToolRob.h"

#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/WidgetTestScreen.h"

#include <gtest/gtest.h>

namespace {

// The plunder item head on a 94 x 94 icon, its star 50 wide.
class UIToolRobTest : public WidgetTestScreen {
protected:
    UIToolRobTest() {
        // The pictures must exist before create, since the head takes its measurements from the
        // icon.
        picture("Image/Icon/Small/901.png", 94, 94);
        picture("Image/Icon/global/img_star.png", 50, 48);
        picture("Image/Icon/global/img_shuliang_di.png", 30, 20);
        picture("Image/Icon/global/img_dengji_di.png", 30, 30);
        picture("Image/Icon/global/lveduo_1.png", 60, 20);
        picture("Image/Icon/global/lveduo_2.png", 60, 20);
        // Adding the head to the scene keeps it alive; the pointer below does not own it.
        head = UIToolRob::create("Image/Icon/Small/901.png");
        scene->addChild(head);
    }

    // Counts stars that exist and are visible. Both are checked, because a star may not have been
    // made yet or may be left hidden from a longer row.
    int visibleStars() const {
        int count = 0;
        for (int i = 0; i < UIToolRob::kMaxStars; ++i) count += head->getStar(i) && head->getStar(i)->isVisible();
        return count;
    }

    UIToolRob* head = nullptr;
};

TEST_F(UIToolRobTest, StarsMakeACentredRowAndOutOfRangeCountsChangeNothing) {
    head->setStarsNum(3, false);
    ASSERT_EQ(visibleStars(), 3);
    // x0 = 47 - 1.5 x 18.8 = 18.8; each star is 50 x 0.4 = 20 wide.
    EXPECT_FLOAT_EQ(head->getStar(0)->getPositionX(), 18.8f + 10.0f);
    // Stars sit side by side at their drawn width of 20, so the third is centred at 18.8 + 2 x 20
    // + 10 = 68.8.
    EXPECT_FLOAT_EQ(head->getStar(2)->getPositionX(), 18.8f + 50.0f);
    EXPECT_FLOAT_EQ(head->getStar(0)->getPositionY(), -10.0f);
    EXPECT_FLOAT_EQ(head->getStar(0)->getScale(), 0.4f);
    // The allowed counts run from 1 to 5. The flag here asks for the top of the icon, so an
    // unchanged height of -10 shows the whole call was ignored, not just the count.
    for (int n : {0, 6}) {
        head->setStarsNum(n, true);
        EXPECT_EQ(visibleStars(), 3) << n;
        EXPECT_FLOAT_EQ(head->getStar(0)->getPositionY(), -10.0f) << n;
    }
    head->setStarsNum(1, true);
    EXPECT_EQ(visibleStars(), 1);
    // With the flag the row stands 10 above the icon, 94 + 10 = 104; without it, 10 below the
    // bottom edge.
    EXPECT_FLOAT_EQ(head->getStar(0)->getPositionY(), 104.0f);
    EXPECT_FLOAT_EQ(head->getStar(0)->getPositionX(), 47.0f - 9.4f + 10.0f) << "the step is 47, not the picture";
}

// A count below one never makes a badge and hides one already there, but the stored number stays
// at 4. setNum writes to a separate text at the bottom centre and does replace the stored number.
TEST_F(UIToolRobTest, TheBadgeHidesBelowOneButTheCountStays) {
    EXPECT_EQ(head->getNumBadge(), nullptr);
    head->setNumEx(0);
    EXPECT_EQ(head->getNumBadge(), nullptr) << "no badge for nothing";
    head->setNumEx(4);
    ASSERT_NE(head->getNumBadge(), nullptr);
    EXPECT_TRUE(head->getNumBadge()->isVisible());
    EXPECT_EQ(head->getBadgeText()->getString(), "4");
    EXPECT_EQ(head->getNumBadge()->getPosition(), engine::Vec2(79, 5));
    head->setNumEx(0);
    EXPECT_FALSE(head->getNumBadge()->isVisible());
    EXPECT_EQ(head->getNum(), 4);
    head->setNum(7);
    EXPECT_EQ(head->getNumText()->getString(), "7");
    EXPECT_EQ(head->getNumText()->getPosition(), engine::Vec2(47, 5));
    EXPECT_EQ(head->getNum(), 7);
}

TEST_F(UIToolRobTest, LabelLevelAndAdvanceMarks) {
    head->setLableIcon(0);
    ASSERT_NE(head->getLabelPicture(), nullptr);
    // The picture number is the argument plus one: 0 loads lveduo_1 and 1 loads lveduo_2.
    EXPECT_EQ(head->getLabelPicture()->getTextureName(), "Image/Icon/global/lveduo_1.png");
    EXPECT_EQ(head->getLabelPicture()->getPosition(), engine::Vec2(47, 79));
    engine::ui::ImageView* label = head->getLabelPicture();
    // Marked: a new picture may take a freed one's address.
    label->setTag(777);
    head->setLableIcon(1);
    label = head->getLabelPicture();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTag(), 777) << "one picture, reloaded";
    EXPECT_EQ(label->getTextureName(), "Image/Icon/global/lveduo_2.png");

    head->setLvl(0);
    EXPECT_EQ(head->getLevelText(), nullptr);
    head->setLvl(12);
    ASSERT_NE(head->getLevelText(), nullptr);
    EXPECT_EQ(head->getLevelText()->getString(), "12");

    head->setAdvLvl(3);
    EXPECT_EQ(head->getAdvText()->getString(), "+3");
    EXPECT_EQ(head->getAdvText()->getPosition(), engine::Vec2(47, 47));
    // Zero neither clears nor hides the advance text, so the earlier "+3" stays.
    head->setAdvLvl(0);
    EXPECT_EQ(head->getAdvText()->getString(), "+3");
}

TEST_F(UIToolRobTest, GreyIsTheEngineGreyDrawingAndNoMarkTakesTouches) {
    head->setGray(true);
    EXPECT_TRUE(head->getVirtualRenderer()->isGrey());
    head->setGray(false);
    EXPECT_FALSE(head->getVirtualRenderer()->isGrey());
    EXPECT_FALSE(head->isTouchEnabled());
    EXPECT_FALSE(head->getTitleText()->isTouchEnabled());
    head->setTitle("Crown");
    EXPECT_EQ(head->getTitleText()->getString(), "Crown");
    EXPECT_FLOAT_EQ(head->getTitleText()->getPositionX(), 47.0f);
    // A head made without a picture must also take setGray; the call only has to return.
    UIToolRob* bare = UIToolRob::create();
    ASSERT_NE(bare, nullptr);
    bare->setGray(true);
}

}  // namespace
