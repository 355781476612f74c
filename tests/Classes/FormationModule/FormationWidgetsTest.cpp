/*
 * Builds the two widgets that show a hero, the figure on the field and the cell in the hero list,
 * from the same record and checks which pictures, marks and bars each one shows. The kinds in the
 * record choose the icons, the arrow and the not-activated mark, while mode and HP choose the HP
 * bar and the death mark. Later calls change a widget in place, so the last two tests depend on
 * the order of their steps.
 */
#include "Classes/FormationModule/FormationWorld.h"
#include "FormationModule/Screens/FormationHero.h"
#include "FormationModule/Screens/HeroListNode.h"
#include "ToolModule/UIToolHeader.h"
#include "Widget/SpineAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "support/fixtures/AnimationFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kNoKind = "Image/Icon/Small/-1.png";
constexpr const char* kThunder = "Image/UIFormation/Icon/img_jineng_lei_2.png";
constexpr const char* kFire = "Image/UIFormation/Icon/img_jineng_huo_2.png";
constexpr const char* kHpBackground = "Image/Fight/img_xueliang_1.png";

// The figure and the list cell of hero 2 (template 3002), whose fighter is resource 801.
class FormationWidgetsTest : public FormationWorld {
protected:
    // The skeleton files have to exist before a figure is created, since the tests read its
    // fighter. EXPECT is used because the ASSERT macros of googletest cannot be used in a
    // constructor.
    FormationWidgetsTest() {
        own({skilled(2, 2, {})});
        EXPECT_TRUE(support::writeSkeleton(tables.packageRoot() + "Image/HeroAction/801/801",
                                           {{"skin1"}, {{"wait", 1.0, {}}}}));
    }
    static tagUI_HERO_LIST_PARAM row(int mode, int pre, int post, float hp = 100.0f) {
        tagUI_HERO_LIST_PARAM out;
        out.mode = mode;
        out.heroId = 2;
        out.picId = 801;
        out.preKind = pre;
        out.postKind = post;
        out.hpPercent = hp;
        return out;
    }
    // Searches direct children only, so a picture inside the cell's head is found by passing the
    // head itself.
    static engine::ui::ImageView* childPicture(const engine::Node* node, const std::string& picture) {
        for (engine::Node* child : node->getChildren()) {
            auto* image = dynamic_cast<engine::ui::ImageView*>(child);
            if (image != nullptr && image->getTextureName() == picture) return image;
        }
        return nullptr;
    }
    // Treats a missing node and a hidden one alike, because widgets do both: a figure outside the
    // trial has no HP bar at all, while one in the trial with no HP has a hidden bar.
    static bool shown(const engine::Node* node) { return node != nullptr && node->isVisible(); }
};

TEST_F(FormationWidgetsTest, FiguresAndCellsShowKindsMarksAndHp) {
    struct Case {
        const char* name;
        tagUI_HERO_LIST_PARAM record;
        const char* pre;
        const char* post;
        bool arrow;
        bool notActivated;
        bool died;
        bool hpBar;
    };
    // The arrow needs both kinds and the not-activated mark needs both to be missing, so a single
    // kind shows neither. Kind 7 still counts as a kind, but its icon path ends at the folder. In
    // the trial, 0 HP brings the death mark, while 0.00005 is above zero and yet too small for the
    // bar, so neither appears.
    const Case cases[] = {
        {"no kinds", row(0, 0, 0), kNoKind, kNoKind, false, true, false, false},
        {"pre kind only", row(0, 1, 0), kThunder, kNoKind, false, false, false, false},
        {"both kinds", row(0, 1, 2), kThunder, kFire, true, false, false, false},
        {"kind outside 0..3", row(0, 7, 2), "Image/UIFormation/Icon/", kFire, true, false, false, false},
        {"trial, full HP", row(2, 1, 2, 60.0f), kThunder, kFire, true, false, false, true},
        {"trial, no HP", row(2, 1, 2, 0.0f), kThunder, kFire, true, false, true, false},
        {"trial, HP too small to show", row(2, 1, 2, 0.00005f), kThunder, kFire, true, false, false, false},
        {"not the trial, no HP", row(3, 1, 2, 0.0f), kThunder, kFire, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormationHero* figure = FormationHero::create(c.record);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->getContentSize(), engine::Size(80, 200));
        EXPECT_EQ(figure->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
        EXPECT_EQ(figure->getPreIcon()->getTextureName(), c.pre);
        EXPECT_EQ(figure->getPostIcon()->getTextureName(), c.post);
        EXPECT_EQ(shown(childPicture(figure, "Image/UIFormation/Icon/img_jineng_jiantou_2.png")), c.arrow);
        EXPECT_EQ(shown(figure->getHpBarBg()), c.hpBar);

        HeroListNode* cell = HeroListNode::create(&c.record);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getPreIcon()->getTextureName(), c.pre);
        EXPECT_EQ(cell->getPostIcon()->getTextureName(), c.post);
        EXPECT_EQ(cell->getArrow()->isVisible(), c.arrow);
        EXPECT_EQ(shown(cell->getNotActivatedMark()), c.notActivated);
        EXPECT_EQ(shown(childPicture(cell->getHead(), "Image/Icon/global/img_zhenwang.png")), c.died);
        EXPECT_EQ(shown(childPicture(cell, kHpBackground)), c.hpBar);
    }
}

TEST_F(FormationWidgetsTest, OpacityIsClampedAndTheHpBarTakesOnlyPercents) {
    FormationHero* figure = FormationHero::create(row(2, 1, 2, 0.0f));
    ASSERT_NE(figure->getFighter(), nullptr);
    // Values are clamped to the range 0 to 255: 300 becomes 255 and -5 becomes 0.
    figure->setTransparent(300);
    EXPECT_EQ(figure->getFighter()->getOpacity(), 255);
    figure->setTransparent(-5);
    EXPECT_EQ(figure->getFighter()->getOpacity(), 0);
    // A percentage above 100 is ignored, so the bar stays hidden as it was created with 0 HP.
    // Setting exactly 0 afterwards is accepted and shows an empty bar, unlike creating the figure
    // with 0.
    figure->setHpBarPercent(100.5f);
    EXPECT_FALSE(figure->getHpBarBg()->isVisible());
    figure->setHpBarPercent(0.0f);
    EXPECT_TRUE(figure->getHpBarBg()->isVisible()) << "shown, empty";
    EXPECT_EQ(figure->getHpBar()->getPercent(), 0.0f);
    figure->setColor(engine::Color3B(137, 124, 103));
    EXPECT_EQ(figure->getFighter()->getColor(), engine::Color3B(137, 124, 103));

    FormationHero* plain = FormationHero::create(row(0, 1, 2));
    // Outside the trial there is no bar to set, and the call must neither create one nor fail.
    plain->setHpBarPercent(50.0f);
    EXPECT_EQ(plain->getHpBarBg(), nullptr);
}

TEST_F(FormationWidgetsTest, TheSameKindMarkHidesTheKindsUntilTheHeroIsNoLongerFeatured) {
    const tagUI_HERO_LIST_PARAM record = row(4, 0, 0);
    HeroListNode* cell = HeroListNode::create(&record);
    // The list holds template ids, not hero ids: 3002 is hero 2's template. While it is listed,
    // the kind icons and the not-activated mark are hidden but not removed.
    cell->updateActivityFlag({3002});
    engine::ui::ImageView* mark = cell->getSameKindMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(cell->getPreIcon()->isVisible());
    EXPECT_FALSE(cell->getNotActivatedMark()->isVisible());
    // Marked: a new mark may take a freed one's address.
    mark->setTag(777);
    cell->updateActivityFlag({3002});
    ASSERT_NE(cell->getSameKindMark(), nullptr);
    EXPECT_EQ(cell->getSameKindMark()->getTag(), 777) << "nothing changes the second time";
    // Without 3002 in the list the mark is removed, and what it covered becomes visible again.
    cell->updateActivityFlag({3005});
    EXPECT_EQ(cell->getSameKindMark(), nullptr);
    EXPECT_TRUE(cell->getPreIcon()->isVisible());
    EXPECT_TRUE(cell->getPostIcon()->isVisible());
    EXPECT_TRUE(cell->getNotActivatedMark()->isVisible());

    const tagUI_HERO_LIST_PARAM kinds = row(4, 1, 3);
    // The new record replaces the old one. With both kinds present, the not-activated mark is
    // removed, not just hidden, and the arrow appears.
    cell->updateCombo(&kinds);
    EXPECT_EQ(cell->getNotActivatedMark(), nullptr);
    EXPECT_TRUE(cell->getArrow()->isVisible());
    EXPECT_EQ(cell->getRecord().preKind, 1);
    cell->updateSelected(true);
    EXPECT_EQ(cell->getNormalTextureName(), HeroListNode::kSelected);
}

}  // namespace
