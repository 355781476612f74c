/*
 * These tests check the two windows that report a hero's growth, one after a star-up and one after
 * an advance. Each window sets values from before, taken from the store's snapshot and the lower
 * table row, against the hero's present values and the current row. The fixture supplies the
 * tables, the animation exports and the pictures, and the tests move the clock by hand to reach
 * each stage of the animation. The snapshot must be set after the hero screen opens, and closing
 * takes one more frame after the touch.
 */
#include "HeroScreenWorld.h"

#include "HeroModule/HeroModel.h"
#include "HeroModule/Screens/LayerHeroGrowResult.h"
#include "Widget/SkillIcon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "support/Found.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Hero 2 (template 2001) after a star-up to 4 stars or a break-through to advance 2; its
// stats before come from the store's base snapshot.
class LayerHeroGrowResultTest : public HeroScreenWorld {
protected:
    LayerHeroGrowResultTest() {
        // Row ids join the template number and a two-digit step, so 200103 is template 2001 at 3
        // stars and 200104 the same hero at 4. The window needs both neighbours to compare.
        tables.writePackageTable(DATA_STAR_UP,
                                 "id,stars,speed,groAtk,groHp,groPdd,groMdd,matId,amount\n"
                                 "200103,3,5,11,12,13,14,5001,20\n200104,4,6,1.5,16,17,18,5001,30\n"
                                 "100101,1,1,1,1,1,1,-1,0\n");
        // Between rows 200101 and 200102 two skill slots change: a_sklID from 0 to 5 and p2_sklID
        // from 7 to 8. The later one is what the advance window must show.
        tables.writePackageTable(DATA_HERO_ADVANCED,
                                 "id,qua,name,value,speed,atkID,a_sklID,p1_sklID,p2_sklID,p3_sklID\n"
                                 "200101,3,Blade+1,1,10,1,0,0,7,0\n200102,4,Blade+2,0,12,1,5,0,8,0\n"
                                 "100101,1,Lord,1,10,1,0,0,0,0\n100102,2,Lord+1,0,12,1,5,0,0,0\n");
        tables.writePackageTable(DATA_SKILL, "id,name,capTxt,sklTyp\n5,Slash,Cuts,2\n8,Guard,Holds,9\n");
        // The attack label has two sets of names: the star-up window is expected to show Physical,
        // and the advance window Strike.
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10008,Hp\n10009,Attack\n10010,Armour\n10011,Ward\n"
                                 "10221,Physical\n10222,Magic\n10226,Strike\n10227,Spell\n");
        tables.writePackageTable(CARD_ACPOINT, "id,point\n2001,0.25|0.75\n");
        const std::vector<support::ArmatureBone> bones = {{"TIHUAN_TEXT", {}}, {"TIHUAN_TEXT2", {}}};
        // The length 30 of Anidown is the 0.5 s of title movement that the timed tests wait for,
        // so changing it moves the moments they check.
        support::writeArmatureExport(
            tables.packageRoot() + "Image/Anitupo1/Anitupo1.ExportJson",
            {{"Anitupo1", bones, {{"Anidown", 30, false, 0, {}}, {"Anicircle", 60, true, 0, {}}}}});
        // The name serves as folder, file and armature name alike, so the lower-case a of anitupo5
        // matters on a case-sensitive file system.
        for (const char* name : {"Anitupo2", "anitupo5"}) {
            support::writeArmatureExport(tables.packageRoot() + "Image/" + name + "/" + name + ".ExportJson",
                                         {{name, {{"light", {}}}, {{"Animation1", 30, false, 0, {}}}}});
        }
        for (const char* picture : {"img_shengxinchenggong", "img_tupochenggong"}) {
            // The loop variable hides the fixture's method of the same name, hence the explicit
            // this.
            this->picture(std::string("Image/Icon/ActTip/") + picture + ".png", 200, 60);
        }
    }
    // Hides the inherited own that takes a single count. The hero is always instance 2, and 500 or
    // 400 is the battle power shown as the new value.
    void own(int stars, int advLvl, bool main = false) {
        Json::Value one =
            main ? hero(2, kMainTemplate, 30, stars, advLvl, 1, 500, 1) : hero(2, kBlade, 10, stars, advLvl, 0, 400);
        one["atk"] = 1300;
        one["hp"] = 260;
        one["pdd"] = 35;
        one["mdd"] = 48;
        store()->initData(list({one}));
        // The order is hit points, attack, the two defences and battle power. Against the values
        // above, hit points rise by 60 and attack by 65.1. The fraction in 1234.9 shows where
        // rounding happens.
        store()->setBaseAttriParam({200.0f, 1234.9f, 30.0f, 40.0f, 350});
    }
    // The label must exist under root, because the result is used without a check.
    static std::string text(engine::Node* root, const char* name) {
        const auto* label = support::widget<engine::ui::Text>(root, name);
        return label->getString();
    }
    // A missing widget counts as not shown, so a false result does not tell hidden from absent.
    static bool shown(engine::Node* root, const char* name) {
        const engine::Node* found = support::widget<engine::ui::Widget>(root, name);
        return found != nullptr && found->isVisible();
    }
    // Gives the window a bare scene without a hero screen, and runs a frame so that the new scene
    // is in place before anything is added to it.
    engine::Scene* stage() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->replaceScene(scene);
        frame();
        return scene;
    }
};

TEST_F(LayerHeroGrowResultTest, TheStarUpWindowComparesTheStarsAndPopsThemIn) {
    own(4, 1);
    engine::Scene* scene = stage();
    LayerHeroStarsUp* window = LayerHeroStarsUp::create(2);
    ASSERT_NE(window, nullptr);
    window->show(scene, 0);
    frame();
    EXPECT_EQ(window->getOldStars(), 3);
    EXPECT_EQ(window->getNewStars(), 4);
    engine::ui::Layout* root = window->getRoot();
    // Speed adds the star row and the advance row: 5 + 10 is 15 before, and 6 + 10 is 16 after.
    EXPECT_EQ(text(root, "Label_sudu_1"), "15");
    EXPECT_EQ(text(root, "Label_sudu_2"), "16");
    EXPECT_EQ(text(root, "Label_gongji_1"), "11");
    EXPECT_EQ(text(root, "Label_gongji_2"), "1.5");
    // The difference is taken before the fraction is dropped: 1300 - 1234.9 is 65.1, shown as 65.
    // Cutting the old value to 1234 first would give 66.
    EXPECT_EQ(text(root, "Label_gongji_3"), "(Attack+65)");
    EXPECT_EQ(text(root, "Label_xueliang_3"), "(Hp+60)");
    EXPECT_EQ(text(root, "Label_fafang_3"), "(Ward+8)");
    EXPECT_EQ(text(root, "Label_gongji"), "Physical");
    EXPECT_EQ(text(root, "Label_zhandouli1"), "350");
    EXPECT_EQ(text(root, "Label_zhandouli2"), "400");
    // Slot j holds the star named 5 - j.
    EXPECT_EQ(window->getOldStar(0)->getName(), "Image_star_5_5");
    // The title's first movement ends after 0.5 s; the stars then pop in 0.03 s apart.
    advance(0.52f);
    // Stars fill from slot 0 up, so three of the six old slots and four of the six new ones are
    // visible.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(window->getOldStar(i)->isVisible(), i < 3) << i;
        EXPECT_EQ(window->getNewStar(i)->isVisible(), i < 4) << i;
    }
    advance(0.5f);
    EXPECT_FLOAT_EQ(window->getOldStar(0)->getScale(), 0.7f);
    // Slot 5 lies beyond the four visible stars, yet its opacity must be full as well.
    EXPECT_EQ(window->getNewStar(5)->getOpacity(), 255);
}

// Slots are compared from atkID to p3_sklID and the last difference wins, so the first case
// reports 8 and not 5. Type 2 means one skill replaced another, type 1 that a slot holding 0 or -1
// was filled, and type 0 that nothing changed. The skill type comes from the skill table and is -1
// when the skill has no row, as for skill 6.
TEST_F(LayerHeroGrowResultTest, TheSkillChangeIsTheLastChangedSlot) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;
        int type, id, skillType;
    };
    const Case cases[] = {
        {"two slots", "1,0,0,7,0", "1,5,0,8,0", 2, 8, 9},
        {"opened", "1,0,0,0,0", "1,5,0,0,0", 1, 5, 2},
        {"opened from minus one", "1,-1,0,0,0", "1,5,0,0,0", 1, 5, 2},
        {"no row for the skill", "1,0,0,0,0", "1,6,0,0,0", 1, 6, -1},
        {"none", "1,5,0,0,0", "1,5,0,0,0", 0, -1, -1},
    };
    std::string rows = "id,atkID,a_sklID,p1_sklID,p2_sklID,p3_sklID\n";
    // Each case takes two neighbouring ids, the even one before and the odd one after: case 2 uses
    // 900004 and 900005. The lookups below must use the same formula.
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        rows += std::to_string(900000 + 2 * i) + "," + cases[i].before + "\n";
        rows += std::to_string(900001 + 2 * i) + "," + cases[i].after + "\n";
    }
    tables.writePackageTable(DATA_HERO_ADVANCED, rows);
    DataManager* data = DataManager::getInstance();
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].name);
        const SkillUpdateParam param = LayerHeroAdvance::getSkillUpdateParam(
            data->searchHeroAdvanceById(900000 + 2 * i), data->searchHeroAdvanceById(900001 + 2 * i));
        EXPECT_EQ(param.updateType, cases[i].type);
        EXPECT_EQ(param.skillId, cases[i].id);
        EXPECT_EQ(param.skillType, cases[i].skillType);
    }
}

TEST_F(LayerHeroGrowResultTest, TheAdvanceWindowShowsTheChangeAndClosesOnATapsEnd) {
    own(3, 2);
    LayerHero* screen = open(2);
    // The screen clears the snapshot when it shows a hero; a request fills it again.
    store()->setBaseAttriParam({200.0f, 1234.9f, 30.0f, 40.0f, 350});
    // Both controls are switched off first, so that finding the button enabled later can only come
    // from the window.
    screen->setAdvBreakBtnClickEnabled(false);
    screen->setScrollViewClickEnabled(false);
    LayerHeroAdvance* window = LayerHeroAdvance::create(2);
    ASSERT_NE(window, nullptr);
    window->show(screen, 0);
    frame();
    // The star-up half of the layout holds labels of the same names.
    engine::Node* root = support::widget(window->getRoot(), "Panel_quaUp");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(text(root, "Label_mingzi1"), "Blade+1");
    EXPECT_EQ(text(root, "Label_mingzi2"), "Blade+2");
    EXPECT_EQ(text(root, "Label_sudu_1"), "15");
    // Only the advance row changes here: 5 from the row for 3 stars plus 10 is 15, and plus 12 is
    // 17.
    EXPECT_EQ(text(root, "Label_sudu_2"), "17");
    // The old attack of 1234.9 is cut to 1234, not rounded up.
    EXPECT_EQ(text(root, "Label_gongji_1"), "1234");
    EXPECT_EQ(text(root, "Label_gongji_2"), "1300");
    EXPECT_EQ(text(root, "Label_gongji"), "Strike");
    EXPECT_TRUE(window->getHasSkillChange());
    EXPECT_TRUE(shown(root, "Image_xiaodi"));
    EXPECT_FALSE(shown(root, "Image_fightPower"));
    // Skill 8 takes the place of 7, which is update type 2, so this picture shows and the one for
    // a newly opened slot stays hidden.
    EXPECT_TRUE(shown(root, "Image_jinengqianghua"));
    EXPECT_FALSE(shown(root, "Image_jinengkaiqi"));
    EXPECT_EQ(text(root, "Label_jineng"), "Guard");
    // The skill type 9 is outside the five slot pictures: the layout's own stays.
    EXPECT_EQ(support::widget<engine::ui::ImageView>(root, "Image_zhuangtaiji")->getTextureName(),
              "Image/UIArray/plain.png");
    EXPECT_FALSE(shown(root, "Pnl_mask"));
    // The title (0.5 s), the icon's drop (0.4 s), then the flash (0.5 s).
    advance(1.0f);
    EXPECT_FALSE(shown(root, "Pnl_mask"));
    // The three stages end after 1.4 s. The check at 1.0 s falls inside the flash and this one at
    // 1.6 s after it, so the mask may appear only when all stages are over.
    advance(0.6f);
    ASSERT_TRUE(shown(root, "Pnl_mask"));
    EXPECT_TRUE(screen->getUi().btnBreak->isEnabled());
    auto* mask = support::widget<engine::ui::Layout>(root, "Pnl_mask");
    // The button came back with the mask, so it is switched off again to show that the closing
    // touch enables it by itself.
    screen->setAdvBreakBtnClickEnabled(false);
    window->onMaskTouched(engine::ui::Widget::TouchEventType::BEGAN);
    window->onMaskTouched(engine::ui::Widget::TouchEventType::CANCELED);
    frame();
    ASSERT_EQ(window->getParent(), screen);
    EXPECT_FALSE(screen->getUi().btnBreak->isEnabled());
    window->onMaskTouched(engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_TRUE(screen->getUi().btnBreak->isEnabled());
    // The touch enables the button at once but the window stays until the next frame, so the mask
    // pointer is still usable here and must not be used after that frame.
    EXPECT_TRUE(mask->isVisible());
    frame();
    bool gone = true;
    // The window may already be destroyed, so the children are searched by type and the old
    // pointer is left alone.
    for (engine::Node* child : screen->getChildren()) gone = gone && dynamic_cast<LayerHeroAdvance*>(child) == nullptr;
    EXPECT_TRUE(gone);
}

TEST_F(LayerHeroGrowResultTest, TheBattlePowerShowsForTheMainHeroAndMissingDataLeavesTheWindowClosable) {
    struct Case {
        const char* name;
        bool main;
        int advLvl;
        bool power;
    };
    const Case cases[] = {
        {"main hero", true, 2, true},
        {"no before row", false, 1, false},
    };
    support::eachCase(cases, [&](const Case& c) {
        SCOPED_TRACE(c.name);
        own(c.main ? 1 : 3, c.advLvl, c.main);
        engine::Scene* scene = stage();
        LayerHeroAdvance* window = LayerHeroAdvance::create(2);
        window->show(scene, 0);
        frame();
        engine::Node* root = support::widget(window->getRoot(), "Panel_quaUp");
        // Inside the lambda a failed ASSERT leaves only the current case, not the whole test.
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(shown(root, "Image_fightPower"), c.power);
        // Rows 100101 and 100102 differ in a_sklID, 0 against 5, yet the flag must be false for
        // the main hero too.
        EXPECT_FALSE(window->getHasSkillChange());
        if (c.power) {
            EXPECT_EQ(text(root, "Label_zhandouli1"), "350");
            EXPECT_EQ(text(root, "Label_zhandouli2"), "500");
            advance(0.52f);
        }
        EXPECT_TRUE(shown(root, "Pnl_mask"));
    });
}

}  // namespace
