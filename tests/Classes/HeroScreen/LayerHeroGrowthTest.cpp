/*
 * Checks the advance and star-up panels of the hero screen, and the exchange of chips, against
 * small tables and a server with prepared replies. The fixture writes the tables first. Each test
 * then fills the hero store, adds items where it needs them, opens the screen and reads the
 * widgets through getUi(). Presses go through the screen's own button ids, and a reply takes some
 * frames to arrive, so tests that send a request wait with runUntil before they read its result.
 * Held items live in a shared model, which loops over several cases must empty between rounds.
 */
#include "HeroScreenWorld.h"

#include "HeroModule/HeroController.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/Screens/LayerHeroGrowResult.h"
#include "SmithyModule/Screens/LayerEquipSource.h"
#include "Widget/SkillIcon.h"
#include "engine/ProgressTimer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "support/Outlines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Hero 2 (template 2001) at advance 1 of a stage of five steps ("value" 4 of 5, the next
// step a break-through), three materials; advance 2 is the stage's last row. Its chips
// (5001) cost 20 for the fourth star.
class LayerHeroGrowthTest : public HeroScreenWorld {
protected:
    // The tables have to be on disk before a test opens the screen. Heroes are left to the tests,
    // because the star and advance levels differ from case to case.
    LayerHeroGrowthTest() {
        // A row's id is the template followed by the advance level in two digits, so template 2001
        // at advance 1 reads 200101. The show column joins the title and a skill id with a bar:
        // "desc|1234" gives the title "desc" and the skill 1234. Row 200102 leaves it empty to
        // test a step without a title, and row 200105 has no next name and a next quality of 0.
        tables.writePackageTable(
            DATA_HERO_ADVANCED,
            "id,qua,nextQua,mat1Id,amount1,mat2Id,amount2,mat3Id,amount3,costCoin,level,name,nextName,value,maxValue,"
            "show,atk,hp,pdd,mdd\n"
            "200101,3,4,6001,5,6002,5,6003,5,1000,10,Blade+1,Blade+2,4,5,desc|1234,100,200,30,40\n"
            "200102,4,5,-1,0,-1,0,-1,0,0,20,Blade+2,Blade+3,0,5,,150,260,35,48\n"
            "200105,5,0,-1,0,-1,0,-1,0,0,30,Blade+5,,0,5,end|1234,150,260,35,48\n");
        // The hero's row 2001 points to its chip 5001 through transNeed, and the chip points back
        // through transItem. The three ores and cloths are the materials that row 200101 asks for.
        tables.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount,transNeed\n"
                                 "2001,Blade,801,4,1,1,4,-1,-1,5001\n5001,Blade chip,501,3,4,999,4,2001,30,-1\n"
                                 "6001,Ore,601,5,5,999,3,-1,-1,-1\n6002,Wood,602,5,5,999,3,-1,-1,-1\n"
                                 "6003,Silk,603,5,5,999,3,-1,-1,-1\n10051,Almighty,510,3,4,999,4,-1,-1,-1\n");
        tables.writePackageTable(DATA_SKILL, "id,name,capTxt,sklTyp\n1234,Cleave,Cuts,2\n");
        // The words differ from one another, so a label that takes the wrong text id fails its
        // comparison. Text 10225 ends in a space because the level is put straight after it:
        // "Needs level " and 10 give "Needs level 10".
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10223,Full\n10224,Top level\n10225,Needs level \n"
                                 "10226,Attack\n10227,Magic attack\n10228,All stars\n10229,Next star\n"
                                 "10235,Stars full\n10221,Physical\n10222,Magic\n");
        // Exactly the coin cost of row 200101, so money never stands in the way of the advance in
        // these tests.
        MainModel::getInstance()->getMainParam()->coin = 1000;
    }
    // A missing label gives "?" instead of a crash. That keeps it apart from a label that exists
    // and is empty, which several tests expect.
    static std::string text(const engine::ui::Text* label) { return label != nullptr ? label->getString() : "?"; }
    // A null node counts as hidden, so a true result says both that the widget was bound and that
    // its visible flag is set.
    static bool shown(const engine::Node* node) { return node != nullptr && node->isVisible(); }
    // Gathers the material icons in child order, which the count test relies on to match them with
    // mat1 to mat3. Other children of the panel are skipped by the cast. The pointers are borrowed
    // from the panel and hold until it is rebuilt.
    std::vector<UIToolHeader*> materials(const LayerHero* layer) const {
        std::vector<UIToolHeader*> out;
        for (engine::Node* child : layer->getUi().advMaterialPanel->getChildren()) {
            if (auto* icon = dynamic_cast<UIToolHeader*>(child)) out.push_back(icon);
        }
        return out;
    }
};

// Another hero on the same panel: every outlined text holds the new hero's text, and a next
// step without a name or quality keeps the step before's outline around its empty name.
TEST_F(LayerHeroGrowthTest, TheAdvancePanelOutlinesTheTextsOfTheHeroShown) {
    // Heroes 2 and 3 share the template and differ in advance level, 1 against 5, so they read
    // rows 200101 and 200105.
    store()->initData(list({mainHero(kMain, 30), hero(2, kBlade, 10, 3, 1), hero(3, kBlade, 10, 3, 5)}));
    LayerHero* layer = open(2);
    const tagHeroUI& ui = layer->getUi();
    EXPECT_EQ(text(ui.advTitleLabel), "desc");
    for (const engine::ui::Text* label : {ui.advTitleLabel, ui.advSkillLabel1, ui.advSkillLabel2}) {
        EXPECT_TRUE(support::outlinedWithItsText(label));
    }
    // The hero changes on the open screen, so the same labels are written a second time. An
    // outline that kept the first hero's text would show up here.
    layer->setCurrentHeroId(3);
    EXPECT_EQ(text(ui.advTitleLabel), "end");
    EXPECT_TRUE(support::outlinedWithItsText(ui.advTitleLabel));
    EXPECT_EQ(text(ui.advSkillLabel1), "Blade+5");
    EXPECT_TRUE(support::outlinedWithItsText(ui.advSkillLabel1));
    // Row 200105 has no next name, so the second label must be emptied and not keep "Blade+2" from
    // hero 2.
    EXPECT_EQ(text(ui.advSkillLabel2), "");
    EXPECT_TRUE(support::outlinedWithItsText(ui.advSkillLabel2));
}

TEST_F(LayerHeroGrowthTest, TheAdvancePanelShowsTheStageAndItsNextStep) {
    struct Case {
        const char* name;
        int advLvl;
        bool has;
        float percent;
        const char* progress;
        const char* atk;
    };
    // Inside the stage the bar is value over maxValue, 4 / 5 = 80 percent, and the attack is the
    // gain of the next row, 150 - 100 = +50. At advance 2 the row has a value of 0 of 5, yet the
    // bar is full because no further step follows. Advance 7 would need row 200107, which the
    // table lacks, and must look the same as the last level.
    const Case cases[] = {
        {"inside the stage", 1, true, 80.0f, "4/5", "+50"},
        {"the last level", 2, false, 100.0f, "Full", "0"},
        {"no current row", 7, false, 100.0f, "Full", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store()->initData(list({mainHero(kMain, 30), hero(2, kBlade, 10, 3, c.advLvl)}));
        LayerHero* layer = open(2);
        const tagHeroUI& ui = layer->getUi();
        EXPECT_FLOAT_EQ(ui.advProgressBar->getPercent(), c.percent);
        EXPECT_EQ(text(ui.advProgressLabel), c.progress);
        EXPECT_EQ(shown(ui.advCoinLabel), c.has);
        EXPECT_EQ(shown(ui.advMaxLevelLabel), !c.has);
        EXPECT_EQ(shown(ui.advMaterialPanel), c.has);
        EXPECT_EQ(shown(ui.advLevelLabel), c.has);
        EXPECT_EQ(shown(ui.advArrows[0]), c.has);
        EXPECT_EQ(text(ui.advAtkValue), c.atk);
        if (c.has) {
            EXPECT_EQ(text(ui.advSkillLabel1), "Blade+1");
            EXPECT_EQ(text(ui.advSkillLabel2), "Blade+2");
            // The gain again, from rows 200101 and 200102: 260 - 200.
            EXPECT_EQ(text(ui.advHpValue), "+60");
            EXPECT_EQ(text(ui.advTitleLabel), "desc");
            EXPECT_TRUE(shown(ui.advTitleLabel));
            EXPECT_EQ(text(ui.advCoinLabel), "1000");
            EXPECT_EQ(text(ui.advLevelLabel), "Needs level 10");
            // The next step ends the stage: the break-through look.
            EXPECT_TRUE(shown(ui.btnBreak));
            EXPECT_TRUE(shown(ui.breakEffectImage));
            EXPECT_FALSE(shown(ui.btnAdvance));
            EXPECT_FALSE(shown(ui.advCostImage));
            // Skill 1234 from the show column gives the panel a single icon, drawn at 0.7 of its
            // size.
            ASSERT_EQ(ui.advSkillPanel->getChildrenCount(), 1u);
            EXPECT_FLOAT_EQ(ui.advSkillPanel->getChildren().at(0)->getScale(), 0.7f);
        } else {
            EXPECT_EQ(text(ui.advMaxLevelLabel), "Top level");
        }
        // Without a title of the step the layout's keeps the outline it was built with.
        EXPECT_TRUE(support::outlinedWithItsText(ui.advTitleLabel));
        EXPECT_EQ(text(ui.advAtkLabel), "Attack");
    }
}

// Each material needs 5, and 3, 5 and 9 are held: one short, one exact and one over. Exactly
// enough must already count as enough.
TEST_F(LayerHeroGrowthTest, MaterialsShowTheirCountsCentredInThePanel) {
    store()->initData(list({mainHero(kMain, 30), hero(2, kBlade, 10, 3, 1)}));
    holdItems({item(100, kOre, 3), item(101, 6002, 5), item(102, 6003, 9)});
    LayerHero* layer = open(2);
    const std::vector<UIToolHeader*> icons = materials(layer);
    ASSERT_EQ(icons.size(), 3u);
    struct Expect {
        const char* count;
        engine::Color3B colour;
        bool plus;
    };
    // The count shows what is held even above the need, so 9 of 5 stays "9/5". Red goes with the
    // plus mark, and green with the effect checked below; an icon has one or the other.
    const Expect expected[] = {{"3/5", engine::Color3B(217, 46, 46), true},
                               {"5/5", engine::Color3B(84, 221, 81), false},
                               {"9/5", engine::Color3B(84, 221, 81), false}};
    // The width is cut to a whole number first, and the whole position is worked out in integers,
    // so the expected value rounds down as well. Were w 100, the row would take 3 * 100 + 2 * 20 =
    // 340 of the 400, leaving 30 on the left and icons at 30, 150 and 270.
    const int w = static_cast<int>(icons[0]->getBoundingBox().size.width);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(icons[i]->getBottomLabel(), nullptr);
        EXPECT_EQ(icons[i]->getBottomLabel()->getString(), expected[i].count);
        EXPECT_EQ(icons[i]->getBottomLabel()->getColor(), expected[i].colour);
        EXPECT_FLOAT_EQ(icons[i]->getBottomLabel()->getFontSize(), 20.0f);
        EXPECT_EQ(icons[i]->getPlusMark() != nullptr, expected[i].plus);
        EXPECT_EQ(icons[i]->getChildByName("AniCailiaoEffe") != nullptr, !expected[i].plus);
        EXPECT_FLOAT_EQ(icons[i]->getScale(), 0.7f);
        EXPECT_FLOAT_EQ(icons[i]->getPositionX(), static_cast<float>(i * (w + 20) + (400 - 3 * w - 40) / 2));
        EXPECT_FLOAT_EQ(icons[i]->getPositionY(), 55.0f);
    }
    // A short material leaves the advance button without its glow.
    EXPECT_FALSE(shown(layer->getUi().btnBreak->getChildByName(LayerHero::kButtonGlowName)));
}

TEST_F(LayerHeroGrowthTest, TheStarUpPanelShowsTheChipProgress) {
    struct Case {
        const char* name;
        int stars;
        int chips;
        float percent;
        const char* progress;
        const char* atkNext;
        int row2;
    };
    // With a cost of 20, 12 chips give 60 percent. 25 chips would be 125 percent, so the bars stop
    // at 100 while the text still says "25/20". At six stars the chips no longer matter. The
    // second star row shows the stars after the next step, 4 for a hero of 3, and stays at 6 when
    // no step is left.
    const Case cases[] = {
        {"short", 3, 12, 60.0f, "12/20", "", 4},
        {"enough", 3, 25, 100.0f, "25/20", "", 4},
        {"full", 6, 25, 100.0f, "All stars", "", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store()->initData(list({mainHero(kMain, 30), hero(2, kBlade, 10, c.stars, 1)}));
        // Drops the chips of the case before. Without it the count of one case could carry over
        // into the next.
        ToolModel::destroyInstance();
        holdItems({item(100, kChip, c.chips)});
        LayerHero* layer = open(2);
        const tagHeroUI& ui = layer->getUi();
        EXPECT_EQ(text(ui.starUpChipLabel), c.progress);
        EXPECT_EQ(text(ui.starChipLabel), c.progress);
        EXPECT_FLOAT_EQ(ui.starUpChipBar->getPercent(), c.percent);
        ASSERT_NE(ui.starChipTimer, nullptr);
        EXPECT_FLOAT_EQ(ui.starChipTimer->getPercentage(), c.percent);
        const bool full = c.stars == 6;
        EXPECT_EQ(shown(ui.maxStarImage), full);
        EXPECT_EQ(shown(ui.starUpArrows[0]), !full);
        EXPECT_EQ(text(ui.starUpTitleLabel), full ? "" : "Next star");
        EXPECT_EQ(text(ui.starUpAtkCur), full ? "21" : "");
        EXPECT_EQ(text(ui.starUpAtkNext), c.atkNext);
        int row1 = 0, row2 = 0;
        for (int i = 0; i < 6; ++i) {
            // A visible star adds 1 and a hidden one 0, so the sums are the numbers of lit stars.
            row1 += shown(ui.starRow1Images[i]);
            row2 += shown(ui.starRow2Images[i]);
        }
        EXPECT_EQ(row1, c.stars);
        EXPECT_EQ(row2, c.row2);
        // This label is looked up by its name in the panel. If it is missing or of another type
        // the cast gives null, and text() turns that into "?".
        EXPECT_EQ(text(dynamic_cast<engine::ui::Text*>(ui.starUpAttrPanel->getChildByName("Label_gongji"))),
                  "Physical");
    }
}

TEST_F(LayerHeroGrowthTest, AStarUpIsSentOnlyBelowTheCapWithChipsEnough) {
    struct Case {
        const char* name;
        int stars;
        int chips;
        const char* tip;
        int sent;
        bool sources;  // where to get the chip opens
    };
    // The cap comes first: 99 chips at six stars still give the tip and send nothing. Below the
    // cap, 19 chips are one short of the cost and open the sources without a tip, and 20 are just
    // enough.
    const Case cases[] = {
        {"full", 6, 99, "Stars full", 0, false},
        {"chips short", 3, 19, "", 0, true},
        {"enough", 3, 20, "", 1, false},
    };
    connect();
    // The server counts over the whole loop, so the expected number is a running total and not a
    // count per case.
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument, 321, is the battle power that the store's base attributes must hold
        // once the star-up has been sent.
        store()->initData(list({mainHero(kMain, 30), hero(2, kBlade, 10, c.stars, 1, 0, 321)}));
        ToolModel::destroyInstance();
        holdItems({item(100, kChip, c.chips)});
        LayerHero* layer = open(2);
        press(layer, HERO_BTN_STAR_UP);
        EXPECT_EQ(takeTip(), c.tip);
        int sources = 0;
        // The list of sources opens as a direct child of the screen, so counting the children by
        // type is enough to find it.
        for (const engine::Node* child : layer->getChildren())
            sources += dynamic_cast<const LayerEquipSource*>(child) != nullptr;
        EXPECT_EQ(sources, c.sources ? 1 : 0);
        sent += c.sent;
        ASSERT_TRUE(runUntil([&] { return count(HeroController::kStarUp) == sent; }));
        if (c.sent == 1) {
            EXPECT_EQ(reply::toInt(bodiesOf(HeroController::kStarUp).back(), "petId"), 2);
            EXPECT_EQ(store()->getBaseAttriParam()->battlePower, 321);
            EXPECT_EQ(layer->getGrowHeroId(), 2);
        }
    }
}

TEST_F(LayerHeroGrowthTest, AnExchangeReplyRefreshesEveryChipDisplay) {
    own(1);
    holdItems({item(100, kChip, 12), item(101, HeroModel::kAlmightyChip, 4)});
    connect();
    Json::Value data;
    data["itemList"] = Json::Value(Json::arrayValue);
    // The same item id 100 as the one held, marked "U" for an update, so the reply changes the
    // stack from 12 to 14.
    Json::Value chips = item(100, kChip, 14);
    chips["stat"] = "U";
    data["itemList"].append(chips);
    Json::Value root;
    root["result"] = 1;
    root["data"] = data;
    // The answer has to be in place before the press that sends the request.
    server.answer(HeroController::kExchangeChips, reply::compact(root));
    LayerHero* layer = open(2);
    const tagHeroUI& ui = layer->getUi();
    press(layer, HERO_BTN_ALMIGHTY_OPEN);
    EXPECT_EQ(text(ui.heroChipLabel), "Blade chip");
    auto* almighty = dynamic_cast<UIToolHeader*>(ui.almightyChipSlot->getChildren().at(0));
    ASSERT_NE(almighty, nullptr);
    // Both slots show the almighty chip, but just the one on the star-up panel reacts to a touch.
    EXPECT_FALSE(almighty->isTouchEnabled());
    auto* starUpAlmighty = dynamic_cast<UIToolHeader*>(ui.starUpAlmightySlot->getChildren().at(0));
    ASSERT_NE(starUpAlmighty, nullptr);
    EXPECT_TRUE(starUpAlmighty->isTouchEnabled());
    press(layer, HERO_BTN_EXCHANGE_1);
    // Waits for one display to change and then reads the others without another wait, so the reply
    // has to refresh them together.
    ASSERT_TRUE(runUntil([&] { return text(ui.starUpChipLabel) == "14/20"; }));
    EXPECT_EQ(text(ui.starChipLabel), "14/20");
    EXPECT_EQ(text(ui.almightyProgressLabel), "14/20");
    // 14 of the 20 chips.
    EXPECT_FLOAT_EQ(ui.almightyProgressBar->getPercent(), 70.0f);
}

TEST_F(LayerHeroGrowthTest, ARefusedAdvanceGivesTheButtonsBack) {
    own(1);
    // Exactly the 5 of each material that the step needs, so the screen lets the press through and
    // the refusal comes from the server.
    holdItems({item(100, kOre, 5), item(101, 6002, 5), item(102, 6003, 5)});
    connect();
    server.answer(HeroController::kAdvance, R"({"result":0,"msg":"No"})");
    HeroNotices heard;
    store()->addObserver(&heard);
    LayerHero* layer = open(2);
    const tagHeroUI& ui = layer->getUi();
    press(layer, HERO_BTN_BREAK);
    // The button is locked from the press until the reply, which keeps a second tap from sending
    // the advance again.
    EXPECT_FALSE(ui.btnBreak->isEnabled());
    ASSERT_TRUE(runUntil([&] { return !heard.ids.empty(); }));
    // A refusal reaches the observers as one notice id for all commands, with the refused command
    // as its value.
    EXPECT_EQ(heard.ids.at(0), HeroController::kCommandRefused);
    EXPECT_EQ(heard.values.at(0), HeroController::kAdvance);
    EXPECT_TRUE(ui.btnBreak->isEnabled());
    EXPECT_TRUE(ui.btnAdvance->isEnabled());
    EXPECT_EQ(layer->getAdvMatCount(), 0);
    // The observer is a local of this test, so the store must let go of it before it goes out of
    // scope.
    store()->removeObserver(&heard);
}

}  // namespace
