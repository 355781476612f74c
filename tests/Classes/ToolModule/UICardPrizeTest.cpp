/*
 * Creates prize cards from item ids and checks what each kind of item shows. The fixture writes
 * the widget layouts and the caption text into the test package before a card is created. One test
 * walks a table of a hero, a fragment and a plain item; the other changes the count and name of a
 * single card.
 */
#include "ToolModule/UICardPrize.h"

#include "ItemScreen.h"
#include "Utils/Tables/DataFileNames.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/fixtures/CommonWidgetLayouts.h"

#include <gtest/gtest.h>

namespace {

class UICardPrizeTest : public ItemScreen {
protected:
    UICardPrizeTest() {
        support::writeCommonWidgetLayouts(folder.packageRoot());
        // Row 20102 supplies the word in front of the count, so a count of 12 reads "Owned: 12".
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n20102,Owned\n");
    }
    static int starsShown(const UICardPrize* card) {
        int shown = 0;
        for (int i = 0; i < 6; ++i) shown += card->getStar(i)->isVisible();
        return shown;
    }
};

TEST_F(UICardPrizeTest, FramePictureAndMarksByKind) {
    struct Case {
        const char* name;
        int id;
        const char* frame;
        const char* picture;
        bool chip;
        bool starPanel;
        int stars;
        float scale;
        float rise;
    };
    const Case cases[] = {
        {"hero of three stars", ItemTables::kHero, "img_kapai_xiao_3.png", "Image/Icon/halfcard/801.png", false, true,
         3, 1.0f, 0},
        {"fragment of quality 4", ItemTables::kChip, "img_kapai_xiao_4.png", "Image/Icon/halfcard/502.png", true, false,
         0, 1.0f, 0},
        {"plain item of quality 2", ItemTables::kPotion, "img_kapai_xiao_2.png", "Image/Icon/Small/501.png", false,
         false, 0, 2.0f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UICardPrize* card = UICardPrize::create(c.id);
        // Later lines dereference the card, so a null ends the whole test, remaining rows
        // included.
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getFrame()->getTextureName(), std::string("Image/Icon/global/") + c.frame);
        EXPECT_EQ(card->getPicture()->getTextureName(), c.picture);
        EXPECT_EQ(card->getChipMark()->isVisible(), c.chip);
        EXPECT_EQ(card->getStarPanel()->isVisible(), c.starPanel);
        EXPECT_EQ(starsShown(card), c.stars);
        EXPECT_FLOAT_EQ(card->getPicture()->getScale(), c.scale);
        // A picture normally sits at 135; the plain item's small icon, drawn at double scale, is
        // raised by 30 to 165.
        EXPECT_FLOAT_EQ(card->getPicture()->getPositionY(), 135 + c.rise);
    }
}

TEST_F(UICardPrizeTest, CountShownAboveOne) {
    UICardPrize* card = UICardPrize::create(ItemTables::kPotion);
    card->setCardCount(1);
    EXPECT_FALSE(card->getCountLabel()->isVisible());
    card->setCardCount(12);
    EXPECT_TRUE(card->getCountLabel()->isVisible());
    EXPECT_EQ(card->getCountLabel()->getString(), "Owned: 12");
    card->setCardName("Potion");
    EXPECT_EQ(card->getNameLabel()->getString(), "Potion");
}

}  // namespace
