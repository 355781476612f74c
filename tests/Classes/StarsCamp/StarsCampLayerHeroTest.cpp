/*
 * Tests the panel that shows one hero's inlaid stone, its four value rows and the hero's four
 * collection entries. The fixture writes small tables into a package folder, and open() puts a
 * camp reply into the shared camp store, selects the hero and shows the panel on a fresh running
 * scene. The tests then read the panel's widgets. Several of them go to the stone screen, change
 * the store while it is on top and pop back, because the panel redraws when its scene is entered
 * again. Scene changes take effect in the director's next mainLoop, so a mainLoop call follows
 * each of them.
 */
#include "Classes/StarsCamp/CampWorld.h"
#include "StarsCamp/Screens/StarsCampLayerHero.h"
#include "StarsCamp/Screens/StarsCampStoneScene.h"
#include "ToolModule/UIToolHeader.h"
#include "Widget/SuperRichText.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/FreshEngine.h"
#include "support/Outlines.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/StarsCampLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The panel over camp 2's first hero (template 21): stone 501 (300, 1500, 40, 60), bonus
// 111 (0.129), the default collection rows 21 × 10000 + 1000, + 2003, + 3010, + 4004.
class StarsCampLayerHeroTest : public ::testing::Test {
protected:
    // The comma expression runs freshEngine() after folder is built, since folder is declared
    // first, but before heroes and data, so both of these start on the new engine state.
    StarsCampLayerHeroTest() : heroes((support::freshEngine(), folder)), data(folder) {
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeStarCampFiles(folder.packageRoot()));
        folder.writePackageTable(DATA_STAR_STONE,
                                 "id,name,icon,atk,hp,pdd,mdd,price,moneyType\n"
                                 "501,Ruby,ruby,300,1500,40,60,10,1\n"
                                 "502,Jade,jade,30,150,4,6,10,1\n");
        folder.writePackageTable(DATA_STONE_BUFF, "id,value,des\n111,0.129,Earned\n211000,0,Collect one\n"
                                                  "212003,0,Star three\n213010,0,Quality ten\n214004,0,Jewel four\n");
        folder.writePackageTable(DATA_CHARACTER, "id,name\n21,Table name\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n20246,No stone\n20148,None\n");
        // Dropped once the tables are on disk, so that the next use of DataManager starts from a
        // new instance with these files in place.
        DataManager::destroyInstance();
    }

    // The hero's stone (0 none), owned stones and first bonus; shown on a fresh scene.
    StarsCampLayerHero* open(int stone, std::vector<int> owned, int bonus = 0) {
        Json::Value camp = CampData::camp(2);
        // Slots in the reply count from 1 while the hero index set below counts from 0, so slot 1
        // and setCleckHero(0) mean the same hero.
        CampData::slot(camp, 1, stone, owned, {bonus});
        CampData::store()->parseCampInfoData(CampData::info(1, {camp}));
        CampData::store()->setCleckHero(0);
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        // The replaced scene becomes the running one in this call. Without it, getRunningScene()
        // below would not yet give the fresh scene to show().
        engine::Director::getInstance()->mainLoop(0.0f);
        StarsCampLayerHero* panel = support::present(StarsCampLayerHero::create(), "the hero panel");
        panel->show(engine::Director::getInstance()->getRunningScene(), 1);
        return panel;
    }
    static std::string text(engine::Node* root, const char* name) {
        return support::widget<engine::ui::Text>(root, name)->getString();
    }
    // Grey means red, green and blue all equal to 171; alpha is not compared.
    static bool grey(const engine::ui::Text* label) {
        const engine::Color4B c = label->getTextColor();
        return c.r == 171 && c.g == 171 && c.b == 171;
    }
    // Counts the direct children that are a T or derive from it; deeper descendants are left out.
    // A result of 1 after several redraws proves that the widget was replaced and not added again.
    template <class T>
    static size_t count(engine::Node* holder) {
        size_t found = 0;
        for (engine::Node* child : holder->getChildren()) found += dynamic_cast<T*>(child) != nullptr;
        return found;
    }

    TableFolder folder;
    HeroData heroes;
    CampData data;
    engine::LogCapture logs;
};

// No hero list is loaded here, so template 21 counts as not owned: its name comes from the
// character table and its icon is drawn grey.
TEST_F(StarsCampLayerHeroTest, AHeroWithoutStonesBuysAndShowsNone) {
    StarsCampLayerHero* panel = open(0, {});
    const UI_JumpLayer& ui = panel->ui();
    EXPECT_TRUE(ui.btnBuy->isVisible());
    EXPECT_FALSE(ui.btnChange->isVisible());
    EXPECT_EQ(ui.labJewel->getString(), "No stone");
    for (const UI_Right_attribute& row : ui.rows) {
        EXPECT_EQ(row.value->getString(), "None");
        EXPECT_TRUE(grey(row.value));
        EXPECT_FALSE(row.additional->isVisible());
    }
    EXPECT_EQ(ui.labName->getString(), "Table name") << "not owned: the character table's";
    // The header is found as the last child of pnlHero, so this lookup relies on the panel adding
    // nothing after it.
    auto* icon = dynamic_cast<UIToolHeader*>(ui.pnlHero->getChildren().back());
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->getMainIcon()->getVirtualRenderer()->isGrey());
    // Every entry 0: the default rows, grey; the quality text is rich text in its place.
    EXPECT_EQ(text(ui.root, "Label_Collect_1") + "|" + text(ui.root, "Label_Star") + "|" + text(ui.root, "Label_Jewel_1"),
              "Collect one|Star three|Jewel four");
    EXPECT_TRUE(grey(ui.labCollect));
    EXPECT_FALSE(support::widget(ui.root, "Label_Quality")->isVisible());
    ASSERT_EQ(count<SuperRichText>(ui.imgQuality), 1u);

    panel->onBtnClick(ui.btnBuy, TouchType::BEGAN, SC_HERO_STONE);
    panel->onBtnClick(ui.btnBuy, TouchType::ENDED, SC_HERO_STONE);
    engine::Director::getInstance()->mainLoop(0.0f);
    EXPECT_NE(dynamic_cast<StarsCampStoneScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(StarsCampLayerHeroTest, AnInlaidStoneShowsItsOwnValuesBesideTheBonus) {
    // Puts template 21 among the owned heroes, which is why the icon at the end of this test is no
    // longer grey.
    HeroData::store()->initData(HeroData::list({HeroData::hero(7, 21, 10, 4, 2)}));
    StarsCampLayerHero* panel = open(501, {501}, 111);
    const UI_JumpLayer& ui = panel->ui();
    EXPECT_FALSE(ui.btnBuy->isVisible());
    EXPECT_TRUE(ui.btnChange->isVisible());
    EXPECT_EQ(ui.labJewel->getString(), "Ruby");
    std::vector<std::string> values;
    for (const UI_Right_attribute& row : ui.rows) {
        values.push_back(row.value->getString() + " " + row.additional->getString());
        EXPECT_EQ(row.value->getTextColor().g, 221) << "green";
    }
    // The bonus leaves the stone's own values alone: 300 stays +300, and the 0.129 of row 111
    // stands beside it as a whole percent, 12.9 cut to 12 and not rounded to 13.
    EXPECT_EQ(values, (std::vector<std::string>{"+300 +12%", "+1500 +12%", "+40 +12%", "+60 +12%"}));
    EXPECT_EQ(text(ui.root, "Label_Collect_1"), "Collect one") << "the default row, now earned";
    EXPECT_FALSE(grey(ui.labCollect));
    EXPECT_FALSE(dynamic_cast<UIToolHeader*>(ui.pnlHero->getChildren().back())->getMainIcon()->getVirtualRenderer()->isGrey());
}

// Owned stones but an inlaid id without a row: the rows read as no stone.
TEST_F(StarsCampLayerHeroTest, AnInlaidStoneWithoutARowShowsNoValues) {
    // The owned list and the inlaid id are judged apart: one owned stone is enough for the change
    // button, while inlaid id 0 leaves the value rows at "None".
    StarsCampLayerHero* panel = open(0, {501});
    const UI_JumpLayer& ui = panel->ui();
    EXPECT_TRUE(ui.btnChange->isVisible());
    for (const UI_Right_attribute& row : ui.rows) {
        EXPECT_EQ(row.value->getString(), "None");
        EXPECT_FALSE(row.additional->isVisible());
    }
    EXPECT_TRUE(logs.contains("StarsCampLayerHero: missing table row 0 in STAR_STONE"));
}

// Back from the stone screen the stone label shows the hero's stone of now, outlined with
// that text; without a stone, the grey text keeps no copy of the stone it named before.
TEST_F(StarsCampLayerHeroTest, TheStoneLabelOutlinesOnlyTheStoneItNamesNow) {
    StarsCampLayerHero* panel = open(501, {501});
    const UI_JumpLayer& ui = panel->ui();
    ASSERT_NE(ui.labJewel, nullptr);
    EXPECT_TRUE(support::outlinedWithItsText(ui.labJewel));
    struct Case {
        int stone;
        std::vector<int> owned;
        const char* shown;
        bool outlined;
    };
    // The order matters, as the same panel goes through all cases: Ruby to Jade replaces the
    // outline's text, Jade to none removes the outline, and none to Ruby has to bring it back.
    const Case cases[] = {{502, {501, 502}, "Jade", true}, {0, {}, "No stone", false}, {501, {501}, "Ruby", true}};
    engine::Director* director = engine::Director::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        panel->onBtnClick(nullptr, TouchType::ENDED, SC_HERO_STONE);
        director->mainLoop(0.0f);
        Json::Value camp = CampData::camp(2);
        CampData::slot(camp, 1, c.stone, c.owned, {0});
        // The store changes while the stone screen is on top, so the panel can pick up the new
        // stone only when popScene() lets it enter again.
        CampData::store()->parseCampInfoData(CampData::info(1, {camp}));
        director->popScene();
        director->mainLoop(0.0f);
        EXPECT_EQ(ui.labJewel->getString(), c.shown);
        EXPECT_TRUE(c.outlined ? support::outlinedWithItsText(ui.labJewel) : support::withoutOutline(ui.labJewel));
    }
}

// An earned collection entry is gold and outlined; once no longer earned, its default row
// is grey without the gold outline.
TEST_F(StarsCampLayerHeroTest, AnEntryNoLongerEarnedIsGreyWithoutItsOutline) {
    struct Case {
        const char* label;
        std::vector<int> earned;  // collection, star, quality, jewel
        const char* fallback;
    };
    // The index of 111 in the list picks the entry, and 0 stands for not earned: {0, 0, 0, 111}
    // earns the jewel entry alone. Quality has no case because its text is a SuperRichText, not a
    // Text label that grey() could read.
    const Case cases[] = {{"Label_Collect_1", {111}, "Collect one"},
                          {"Label_Star", {0, 111}, "Star three"},
                          {"Label_Jewel_1", {0, 0, 0, 111}, "Jewel four"}};
    engine::Director* director = engine::Director::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Json::Value camp = CampData::camp(2);
        CampData::slot(camp, 1, 0, {}, c.earned);
        CampData::store()->parseCampInfoData(CampData::info(1, {camp}));
        CampData::store()->setCleckHero(0);
        // A new scene and panel for each case, so an outline left by the case before cannot affect
        // the result.
        director->replaceScene(engine::Scene::create());
        director->mainLoop(0.0f);
        StarsCampLayerHero* panel = support::present(StarsCampLayerHero::create(), "the hero panel");
        panel->show(director->getRunningScene(), 1);
        const auto* label = support::widget<engine::ui::Text>(panel->ui().root, c.label);
        EXPECT_FALSE(grey(label));
        EXPECT_TRUE(support::outlinedWithItsText(label));

        panel->onBtnClick(nullptr, TouchType::ENDED, SC_HERO_STONE);
        director->mainLoop(0.0f);
        // Overwrites slot 1 in the same camp value, so the second reply differs from the first
        // just in its bonuses.
        CampData::slot(camp, 1, 0, {}, {0, 0, 0, 0});
        CampData::store()->parseCampInfoData(CampData::info(1, {camp}));
        director->popScene();
        director->mainLoop(0.0f);
        // The label was looked up before the visit and is read again here, so the redraw has to
        // restyle the existing label and not put another in its place.
        EXPECT_EQ(label->getString(), c.fallback);
        EXPECT_TRUE(grey(label));
        EXPECT_TRUE(support::withoutOutline(label));
    }
}

// The panel redraws on each enter: back from the stone screen twice, one of each.
TEST_F(StarsCampLayerHeroTest, EachEnterRedrawsWithoutStacking) {
    StarsCampLayerHero* panel = open(501, {501}, 111);
    engine::Director* director = engine::Director::getInstance();
    // With the first show, two visits make three draws; if a draw did not clear what the last one
    // added, the counts below would be 3.
    for (int visit = 0; visit < 2; ++visit) {
        panel->onBtnClick(nullptr, TouchType::ENDED, SC_HERO_STONE);
        director->mainLoop(0.0f);
        director->popScene();
        director->mainLoop(0.0f);
    }
    const UI_JumpLayer& ui = panel->ui();
    EXPECT_EQ(count<UIToolHeader>(ui.pnlHero), 1u);
    EXPECT_EQ(count<SuperRichText>(ui.imgQuality), 1u);
    EXPECT_EQ(ui.imgPlus->getChildrenCount(), 1u);

    panel->onBtnClick(nullptr, TouchType::BEGAN, SC_HERO_CLOSE);
    panel->onBtnClick(nullptr, TouchType::CANCELED, SC_HERO_CLOSE);
    director->mainLoop(0.0f);
    EXPECT_NE(panel->getParent(), nullptr) << "a cancelled touch leaves it open";
    // Closing takes the panel off its parent, which may drop the last reference. The extra retain
    // keeps the pointer valid for the getParent() check, and the release below balances it.
    panel->retain();
    panel->onBtnClick(nullptr, TouchType::ENDED, SC_HERO_CLOSE);
    director->mainLoop(0.0f);
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
}

}  // namespace
