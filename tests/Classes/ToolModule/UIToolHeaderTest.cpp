/*
 * Checks the item icon in two ways: by its setters, which change badges, stars, level texts and
 * marks, and by touch, which opens an item tip or a hero popup. Setter tests work on a bare icon
 * and often set a value twice, so that clearing or keeping the earlier state is tested too. Touch
 * tests need the icon on the scene with tips enabled, because a tip or popup is looked for among
 * the scene's children. A tip left open affects the next tap, so tests remove it between rounds.
 */
#include "ItemScreen.h"

#include "HeroModule/Screens/LayerHeroInfo.h"
#include "ToolModule/ItemTipInfo.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Tables/DataFileNames.h"
#include "engine/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Outlines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class UIToolHeaderTest : public ItemScreen {
protected:
    // An icon of the item on the scene, tips on.
    UIToolHeader* iconOnScene(int id) {
        // Icons made here share one spot, so a test that makes several in turn has to remove the
        // previous one before it taps again.
        UIToolHeader* icon = UIToolHeader::create(id);
        icon->setPosition(engine::Vec2(300, 300));
        icon->setTipsEnabled(true);
        scene->addChild(icon);
        return icon;
    }
    // A null node counts as not shown, so callers needn't know whether a part was never built, was
    // removed or is just hidden.
    static bool shown(const engine::Node* node) { return node != nullptr && node->isVisible(); }
    static int visibleStars(const UIToolHeader* icon) {
        int count = 0;
        for (int i = 0; i < 6; ++i) count += shown(icon->getStar(i)) ? 1 : 0;
        return count;
    }
    int heroPopups() const {
        int count = 0;
        // Only direct children of the scene are counted, by their real type, since several popups
        // may be open at once.
        for (engine::Node* child : scene->getChildren()) count += dynamic_cast<LayerHeroInfo*>(child) ? 1 : 0;
        return count;
    }
};

TEST_F(UIToolHeaderTest, CountBadge) {
    struct Case {
        int count;
        const char* text;
        bool badgeShown;
    };
    const Case cases[] = {
        {99999, "99999", true},
        {100000, "10W", true},
        {0, "0", true},
        {-1, "", false},
    };
    // The short form starts at 100000, where 100000 / 10000 gives the 10 of "10W"; 99999 is still
    // written out. Zero keeps its badge, while -1 empties the text and hides it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        UIToolHeader* icon = UIToolHeader::create(ItemTables::kPotion);
        // This first call shows a badge in white, so the -1 row has something to hide and the
        // second call's green something to override.
        icon->setNumEx(1, engine::Color3B(255, 255, 255));
        icon->setNumEx(c.count, engine::Color3B(0, 255, 0));
        EXPECT_EQ(icon->getCountLabel()->getString(), c.text);
        EXPECT_EQ(icon->getCountBackground()->isVisible(), c.badgeShown);
        // The first colour stays.
        EXPECT_EQ(icon->getCountLabel()->getColor(), engine::Color3B(255, 255, 255));
    }
    UIToolHeader* narrow = UIToolHeader::create(ItemTables::kPotion);
    narrow->setNumEx(3, engine::Color3B(255, 255, 255));
    // Width 36 puts the badge's middle at 100 - 36 / 2 = 82, which keeps its right edge at 100.
    EXPECT_FLOAT_EQ(narrow->getCountBackground()->getContentSize().width, 36.0f);
    // Bottom-right corner, growing leftwards.
    EXPECT_FLOAT_EQ(narrow->getCountBackground()->getPosition().x, 100 - 18.0f);
}

TEST_F(UIToolHeaderTest, AHeroItemShowsItsStarsInsteadOfACount) {
    UIToolHeader* hero = UIToolHeader::create(ItemTables::kHero);
    hero->setNumEx(5, engine::Color3B(255, 255, 255));

    EXPECT_FALSE(hero->getCountBackground()->isVisible());
    EXPECT_EQ(visibleStars(hero), 3);
    // The step between stars is 11, so the third star lies two steps on, at 14 + 2 * 11 = 36.
    EXPECT_EQ(hero->getStar(0)->getPosition(), engine::Vec2(14, 10));
    // Half-size stars overlapping by 9 points: 40 / 2 - 9.
    EXPECT_EQ(hero->getStar(2)->getPosition(), engine::Vec2(14 + 22, 10));
}

TEST_F(UIToolHeaderTest, StarRowsAndRefineStars) {
    UIToolHeader* icon = UIToolHeader::create();
    // Both 0 and 7 fall outside the one to six stars a row can hold. Three stars are set first, so
    // the test proves that such a count clears the row instead of leaving the old stars.
    for (int count : {0, 7}) {
        icon->setStarsNum(3, EnumStarContain::INSIDE_BOTTOM);
        icon->setStarsNum(count, EnumStarContain::INSIDE_BOTTOM);
        EXPECT_EQ(visibleStars(icon), 0) << count;
    }
    icon->setEquipStars(2);
    icon->setEquipStars(5);
    EXPECT_FALSE(shown(icon->getEquipStar(0)));

    // Refine stars are counted by child name, so a star has to be removed, not merely hidden, to
    // drop out of the count.
    const auto refineStars = [icon] {
        int count = 0;
        for (int i = 1; i <= 5; ++i) count += icon->getChildByName("cl_level_img_" + std::to_string(i)) ? 1 : 0;
        return count;
    };
    // The level is capped at five stars: 9 gives 5. Going down to 2 removes stars 3 to 5, and a
    // negative level removes the rest.
    icon->setCLLevel(9);
    EXPECT_EQ(refineStars(), 5);
    icon->setCLLevel(2);
    EXPECT_EQ(refineStars(), 2);
    EXPECT_EQ(icon->getChildByName("cl_level_img_3"), nullptr);
    icon->setCLLevel(-2);
    EXPECT_EQ(refineStars(), 0);
}

TEST_F(UIToolHeaderTest, LevelWithAndWithoutItsBackground) {
    UIToolHeader* icon = UIToolHeader::create();
    icon->setLvl(12);
    // A level of 0 leaves the label's earlier text, 12, in place.
    icon->setLvl(0);
    EXPECT_EQ(icon->getLevelLabel()->getString(), "12");

    // This variant adds its own outlined text under kLevelName and hides the usual label. setLvl()
    // reverses both, so the two level texts don't appear together.
    icon->setLvlWithoutBg(7);
    auto* outlined = dynamic_cast<engine::ui::Text*>(icon->getChildByName(UIToolHeader::kLevelName));
    ASSERT_NE(outlined, nullptr);
    EXPECT_EQ(outlined->getString(), "7");
    EXPECT_TRUE(support::outlinedWithItsText(outlined));
    EXPECT_FALSE(icon->getLevelLabel()->isVisible());

    icon->setLvl(3);
    EXPECT_EQ(icon->getChildByName(UIToolHeader::kLevelName), nullptr);
    EXPECT_TRUE(icon->getLevelLabel()->isVisible());
}

TEST_F(UIToolHeaderTest, CornerAndAwakeningMarks) {
    // The row id joins the first two arguments: 4101 and 3 give 410103. Its qua of 3 and mark b
    // become "2_b", one below qua. Row 410104 exists as well, but its qua of 1 hides the mark.
    folder.writePackageTable(DATA_HERO_ADVANCED, "id,qua,mark\n410103,3,b\n410104,1,c\n");
    UIToolHeader* icon = UIToolHeader::create();
    icon->setQuaCornerIcon(4101, 3, false);
    EXPECT_EQ(icon->getCornerMark()->getTextureName(), "Image/Icon/global/img_juexing_2_b.png");
    icon->setQuaCornerIcon(4101, 4, false);
    EXPECT_FALSE(icon->getCornerMark()->isVisible());

    icon->setJJLvl(3, 2);
    EXPECT_EQ(icon->getAwakeningMark()->getTextureName(), "Image/Icon/global/img_juexing_2_2.png");
    // A second value of 7 selects no picture of its own: the mark still shows "2_2".
    icon->setJJLvl(3, 7);
    EXPECT_EQ(icon->getAwakeningMark()->getTextureName(), "Image/Icon/global/img_juexing_2_2.png");
    icon->setJJLvl(1, 2);
    EXPECT_FALSE(icon->getAwakeningMark()->isVisible());
}

TEST_F(UIToolHeaderTest, LockMasksTheIconAndTakesItsTouch) {
    UIToolHeader* icon = iconOnScene(ItemTables::kPotion);
    icon->lock(true);
    EXPECT_TRUE(icon->getMask()->isVisible());
    EXPECT_TRUE(icon->getLockImage()->isVisible());
    EXPECT_FALSE(icon->isTouchEnabled());
    icon->lock(false);
    EXPECT_FALSE(icon->getMask()->isVisible());
    // Unlocking only hides the mask but drops the lock image, so getLockImage() can return null.
    EXPECT_EQ(icon->getLockImage(), nullptr);
    EXPECT_TRUE(icon->isTouchEnabled());
}

TEST_F(UIToolHeaderTest, ATapOpensTheItemTipOnce) {
    struct Case {
        float distance;
        int tips;
    };
    // The tap distance is exclusive: a drag of 19 points still opens the tip, one of 20 doesn't.
    for (const Case& c : {Case{0, 1}, Case{19, 1}, Case{20, 0}, Case{40, 0}}) {
        SCOPED_TRACE(c.distance);
        UIToolHeader* icon = iconOnScene(ItemTables::kPotion);
        drag(icon, c.distance);
        EXPECT_EQ(tipsShown(), c.tips);
        // Without this the old tip would be counted in the next round and would swallow its touch.
        scene->removeChildByName(UIToolHeader::kTipsName);
        icon->removeFromParent();
    }

    UIToolHeader* icon = iconOnScene(ItemTables::kPotion);
    drag(icon, 0);
    drag(icon, 0);  // the tip swallows it
    // A direct call goes round the touch handling, so this shows that an open tip also blocks a
    // second one here.
    icon->showTips(true);
    EXPECT_EQ(tipsShown(), 1);
    EXPECT_NE(dynamic_cast<ItemTipInfo*>(scene->getChildByName(UIToolHeader::kTipsName)), nullptr);
}

TEST_F(UIToolHeaderTest, NoTipWithoutTipsOrItem) {
    UIToolHeader* off = iconOnScene(ItemTables::kPotion);
    // The switch holds for direct calls too. The second icon has tips enabled but the item id -1,
    // which leaves nothing to describe.
    off->setTipsEnabled(false);
    off->showTips(true);
    UIToolHeader* none = UIToolHeader::create("Image/Icon/Small/801.png", 5);
    none->setTipsEnabled(true);
    none->setToolId(-1);
    none->showTips(true);
    EXPECT_EQ(tipsShown(), 0);
}

TEST_F(UIToolHeaderTest, AHeroItemOpensTheHeroPopupEachTime) {
    layout(LayerHeroInfo::kLayout, support::layout::panel("root", 1280, 720));
    UIToolHeader* hero = iconOnScene(ItemTables::kHero);
    // Hero items take another path than the tip: each call adds a further popup, with no check for
    // one already open.
    hero->showTips(true);
    hero->showTips(true);
    EXPECT_EQ(heroPopups(), 2);
    EXPECT_EQ(tipsShown(), 0);
}

// A drag of more than 10 points from an icon in a scroll view becomes a scroll: the icon's
// touch ends as cancelled, so a drag short of the tap distance opens nothing either, also
// on an icon tapped before at the same spot.
TEST_F(UIToolHeaderTest, InAScrollViewADragOfElevenToNineteenPointsOpensNothing) {
    auto* list = engine::ui::ScrollView::create();
    list->setContentSize(engine::Size(600, 200));
    list->setInnerContainerSize(engine::Size(1200, 200));
    list->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    list->setPosition(engine::Vec2(100, 200));
    scene->addChild(list);
    UIToolHeader* icon = UIToolHeader::create(ItemTables::kPotion);
    icon->setTipsEnabled(true);
    icon->setPosition(engine::Vec2(100, 50));
    list->addChild(icon);

    // This tap proves that the icon reacts inside the list, so the silence after the drags below
    // can't come from a dead icon.
    drag(icon, 0);
    ASSERT_EQ(tipsShown(), 1);
    scene->removeChildByName(UIToolHeader::kTipsName);

    for (float distance : {11.0f, 15.0f, 19.0f}) {
        drag(icon, distance);
        EXPECT_EQ(tipsShown(), 0) << distance;
    }
}

}  // namespace
