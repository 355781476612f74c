/*
 * Checks the small hero card: what it shows for owned and not owned heroes, and how its setters
 * change it afterwards. A card is created from a template id and takes its content from the hero
 * and item stores, the tables and the dictionary, so each test fills these before calling make().
 * The later tests call setters on a finished card and compare its widgets.
 */
#include "HeroRosterWorld.h"

#include "Widget/QualityName.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include "engine/Sprite.h"
#include "engine/ui/TextAtlas.h"
#include "support/Outlines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class UIHeroCardTest : public HeroRosterWorld {
protected:
    // Writes the recruit animation's export into the package folder, so that it is there when a
    // card loads it.
    UIHeroCardTest() {
        support::writeArmatureExport(tables.packageRoot() + "Image/AniZhaomu/AniZhaomu.ExportJson",
                                     {{"AniZhaomu", {{"light", {}}}, {{"shine", 30, true, 0, {}}}}});
    }
    static UIHeroCard* make(int templateId) { return UIHeroCard::create(templateId, cardLayout()); }
    // A null node counts as not shown, since some parts of a card may not have been created.
    static bool shown(const engine::Node* node) { return node != nullptr && node->isVisible(); }
    static engine::Armature* recruitAnimation(const UIHeroCard* card) { return card->getUi().recruitAnimation; }
    // Takes the expected colour from the same function the name label relies on, applied to a new
    // label. It proves that the card uses the right quality, not that the colour values are right.
    static engine::Color4B colourOf(int quality) {
        engine::ui::Text* label = engine::ui::Text::create();
        setQualityName(label, "", quality);
        return label->getTextColor();
    }
};

TEST_F(UIHeroCardTest, FillsOwnedAndNotOwnedHeroes) {
    struct Case {
        const char* name;
        int templateId;
        int chips;
        std::string shownName;
        std::string count;  // empty: hidden
        bool recruitable;
        bool grey;
        int quality;
    };
    const Case cases[] = {
        {"owned, chips held", 41001, 10, "Blade+1", "", false, false, 5},
        {"ten of ten", 41002, 10, "Hero 41002", "10/10", true, true, 4},
        {"nine of ten", 41002, 9, "Hero 41002", "9/10", false, true, 4},
        {"chip without a row", 41005, 10, "Hero 41005", "", false, true, 4},
        {"named by the dictionary", 41017, 0, "Dictionary name", "0/20", false, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ownHeroes({hero(2, 41001, 10, 2, 1, 0, 300)});
        // The chip's id is the template id less 10000, so hero 41002 is recruited with chips of
        // item 31002.
        holdItems({item(900, c.templateId - 10000, c.chips)});
        UIHeroCard* card = make(c.templateId);
        ASSERT_NE(card, nullptr);
        const UITagHeroCard& ui = card->getUi();
        EXPECT_EQ(card->getHeroParam() != nullptr, c.templateId == 41001);
        EXPECT_EQ(ui.name->getString(), c.shownName);
        EXPECT_EQ(ui.name->getTextColor(), colourOf(c.quality));
        // The count is hidden for an owned hero and for a chip that has no row, even when ten
        // chips are held.
        EXPECT_EQ(shown(ui.numBack), !c.count.empty());
        if (!c.count.empty()) {
            EXPECT_EQ(ui.num->getString(), c.count);
        }
        // Recruiting needs a hero not yet owned and enough chips: ten of ten passes, nine of ten
        // does not. The mark and the animation must agree with it.
        EXPECT_EQ(card->isRecruitable(), c.recruitable);
        EXPECT_EQ(shown(ui.recruitMark), c.recruitable);
        // A card that cannot be recruited may have no animation at all, so the pointer is tested
        // before it is used.
        EXPECT_EQ(recruitAnimation(card) != nullptr && recruitAnimation(card)->getAnimation()->isPlaying(),
                  c.recruitable);
        if (c.recruitable) {
            EXPECT_EQ(recruitAnimation(card)->getLocalZOrder(), 999);
        }
        // Both masks together grey out a hero that is not owned, including one that can be
        // recruited.
        EXPECT_EQ(shown(ui.mask1), c.grey);
        EXPECT_EQ(shown(ui.mask2), c.grey);
        // The owned Blade can advance now: its next row asks level 10 and nothing else.
        EXPECT_EQ(shown(ui.redPoint), c.templateId == 41001);
        const std::string quality = std::to_string(c.quality);
        EXPECT_EQ(ui.border->getTextureName(), "Image/Icon/global/img_kuang_" + quality + ".png");
        EXPECT_EQ(ui.back->getTextureName(), "Image/Icon/global/img_kapai_xiao_" + quality + ".png");
        // A hero that is not owned has no record to take a level from and is shown at level 1.
        EXPECT_EQ(ui.level->getString(), c.templateId == 41001 ? "10" : "1");
    }
}

TEST_F(UIHeroCardTest, JobIconStarsAndMasks) {
    ownHeroes({});
    UIHeroCard* card = make(41002);
    const UITagHeroCard& ui = card->getUi();
    struct Job {
        int job;
        const char* picture;  // null: hidden
    };
    const Job jobs[] = {{0, nullptr},
                        {1, "img_shuxing0_fang.png"},
                        {2, "img_shuxing0_gong.png"},
                        {3, "img_shuxing0_fu.png"},
                        {4, "img_shuxing0_xian.png"},
                        {5, nullptr}};
    // Starts and ends with a job that has no picture. Job 5 follows a visible icon, so it proves
    // that the icon gets hidden.
    for (const Job& j : jobs) {
        SCOPED_TRACE(j.job);
        card->setHeroJobType(j.job);
        EXPECT_EQ(shown(ui.jobIcon), j.picture != nullptr);
        if (j.picture != nullptr) {
            EXPECT_EQ(ui.jobIcon->getTextureName(), std::string("Image/Icon/global/") + j.picture);
        }
    }
    for (int stars : {0, 3, 7}) {
        SCOPED_TRACE(stars);
        card->setStars(stars);
        // The card has six star images, so 7 stars must light all six without reaching past the
        // last.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(shown(ui.stars[i]), i < stars);
    }
    EXPECT_EQ(ui.mask1->getVirtualRenderer()->getBlendFunc(), (engine::BlendFunc{774, 771}));
    EXPECT_EQ(ui.mask2->getVirtualRenderer()->getBlendFunc(), (engine::BlendFunc{770, 1}));
    // Showing the mark first makes sure there is an animation to hide, as this hero holds no
    // chips. Hiding must also stop it, not merely make it invisible.
    card->setRecruitVisible(true);
    card->setRecruitVisible(false);
    EXPECT_FALSE(shown(recruitAnimation(card)));
    EXPECT_FALSE(recruitAnimation(card)->getAnimation()->isPlaying());
}

// A new name drops the outline of the old one; the quality outlines it again, and a
// quality without its row leaves it plain rather than behind the old name.
TEST_F(UIHeroCardTest, ANewNameDropsTheOldOutline) {
    ownHeroes({hero(2, 41001, 10, 2, 1, 0, 300)});
    UIHeroCard* card = make(41001);
    const UITagHeroCard& ui = card->getUi();
    // The rest of the test means nothing unless the name starts with an outline.
    ASSERT_TRUE(support::outlinedWithItsText(ui.name));
    // The name goes first and the quality second: the new text clears the outline, and the quality
    // then adds the one that fits.
    card->setHeroName("Blade+2");
    card->setQuality(2);
    EXPECT_EQ(ui.name->getString(), "Blade+2");
    EXPECT_TRUE(support::withoutOutline(ui.name)) << "advance 2 has no row";
    card->setHeroName("Blade+1");
    card->setQuality(1);
    EXPECT_TRUE(support::outlinedWithItsText(ui.name));
}

// Without the dictionary's entry the table's name stays; a template without its rows keeps
// the layout.
TEST_F(UIHeroCardTest, MissingDictionaryEntryAndMissingRows) {
    // Replaces the dictionary with one that lacks this hero's entry, and must come before the card
    // is created.
    writeStrings("<key>1</key><string>Other</string>");
    ownHeroes({});
    EXPECT_EQ(make(41017)->getUi().name->getString(), "Hero 41017");
    UIHeroCard* unknown = make(49999);
    // No row means nothing to fill in, so the layout's own text stays and the job type reads -1
    // instead of a real job.
    EXPECT_EQ(unknown->getUi().name->getString(), "layout name");
    EXPECT_EQ(unknown->getHeroJobType(), -1);
}

}  // namespace
