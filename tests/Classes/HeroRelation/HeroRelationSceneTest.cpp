/*
 * Checks what the hero relation screen shows and where its buttons lead. The fixture writes tables
 * and layout files, a test stores heroes and perhaps items, and open() then builds the screen on a
 * pushed scene and runs one frame. From there a test reads the widgets through getUI() or calls
 * onBtnClick directly, with no real touch. Scene changes happen inside the main loop, so tests
 * step frames by hand before they look at the running scene. Data has to be in place before
 * open(), because the screen draws from it.
 */
#include "Classes/HeroModule/HeroWorld.h"
#include "HeroModule/Screens/LayerHero.h"
#include "HeroModule/Screens/LayerHeroInfo.h"
#include "HeroRelation/HeroRelationModel.h"
#include "HeroRelation/Screens/HeroRelationScene.h"
#include "SmithyModule/Screens/SceneSmithy.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/LayoutFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Touch = engine::ui::Widget::TouchEventType;

// Hero 3001 with the partners 3002, 3003 and 3004 and the thresholds 1|3|5|7; relation
// rows for every id a test reaches, the weapon row as the test writes it.
class HeroRelationSceneTest : public HeroWorld {
protected:
    static constexpr int kHero = 3001;

    HeroRelationSceneTest() {
        // 3001, 3005 and 3006 share one partner list, so the weapon row is what sets their slots
        // apart.
        tables.writePackageTable(DATA_CHARACTER,
                                 "id,name,sexTyp,fateHero2,fateHero\n1001,Lord,0,-1,-1\n"
                                 "3001,Wei,0,3002|3003|3004,-1\n3005,Qin,0,3002|3003|3004,-1\n"
                                 "3006,Han,0,3002|3003|3004,-1\n3002,Shu,0,-1,-1\n3003,Wu,0,-1,-1\n3004,Jin,0,-1,-1\n");
        // Each partner also has a tool row under its own template id, which the head icons in the
        // slots refer to.
        tables.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,itemQua\n3002,Shu,1,4,3\n3003,Wu,2,4,3\n3004,Jin,3,4,3\n");
        tables.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10138,1|3|5|7\n");
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10008,HP\n10009,Attack\n10244,Defence\n10243,Top level\n");
        // EXPECT and not ASSERT, because a fatal assertion returns a value and cannot be used in a
        // constructor.
        EXPECT_TRUE(
            support::writeLayout(tables.packageRoot() + HeroRelationLayer::kLayoutFile, support::heroRelationLayout()));
        // An empty root panel is enough for the information pop-up: the tests ask only whether it
        // was opened and at which z order.
        EXPECT_TRUE(support::writeLayout(tables.packageRoot() + LayerHeroInfo::kLayout,
                                         support::layout::panel("root", 1280, 720)));
    }
    ~HeroRelationSceneTest() override { HeroRelationModel::destroyInstance(); }

    // The same rows for 3001, 3005 and 3006; the weapon rows of 3005 (value -1) and 3006.
    void writeRelations() const {
        // Each hero gets the same six rows by putting its template id before the type and tier
        // digits, as in 3005 and 205. Partner 3003 has rows for tiers 5 and 7 only, so the tests
        // own it at advance level 5 or 9. The weapon rows stay outside the loop because they
        // differ by hero.
        std::string rows;
        for (const char* h : {"3001", "3005", "3006"}) {
            rows += std::string(h) + "101,1,1,3002,3001,Find Shu,e,n1,Brothers,0,-1,0.1,0,0\n" + h +
                    "205,2,3,3003,3001,d2,e,Oath next,Oath,0,-1,0,0.05,0\n" + h +
                    "207,2,4,3003,3001,d2,e,n2,Oath,0,-1,0,0,0.125\n" + h +
                    "301,3,1,3004,3001,d3,e,n3,Rivals,0,-1,0.2,0,0\n" + h +
                    "401,4,1,0,3001,d4,e,n4,Steed,0,-1,0.2,0,0\n" + h + "501,5,1,0,3001,d5,e,n5,Tome,0,-1,0.2,0,0\n";
        }
        tables.writePackageTable(DATA_HERO_RELATION,
                                 "id,type,level,fateHero,hero,dec,dec2,nextDec,name,value,skill,hpCoe,atkCoe,pddCoe\n" +
                                     rows + "3005601,6,1,0,3005,d6,e,n6,Blade,-1,x|y,0,0.1,0\n" +
                                     "3006601,6,1,0,3006,d6,e,n6,Blade,2,first|Sweeping cut,0,0.1,0\n");
    }
    // The hero (unless `ownHero` is false) and partner 3003 at that advance level.
    void own(int partnerAdvance, bool ownHero = true) const {
        // The store ids are 1 for the main hero, 2 for the hero under test and 3 for the partner.
        // Worn equipment refers to the hero by that 2, not by the template id.
        Json::Value heroes = list({mainHero(1, 30), hero(3, 3003, 10, 3, partnerAdvance)});
        if (ownHero) heroes.append(hero(2, kHero));
        store()->initData(heroes);
    }
    // The screen on its own scene, pushed over the running one.
    HeroRelationLayer* open(bool isPush, int heroTemplateId = kHero) {
        // isPush only tells the screen how it is to close; the scene is pushed in both cases. The
        // result can be null, so callers assert on it before reading widgets.
        HeroRelationScene* screen = support::present(HeroRelationScene::create(heroTemplateId, isPush, nullptr), "HeroRelationScene");
        engine::Director::getInstance()->pushScene(screen);
        // The pushed scene becomes the running one in this frame.
        frame();
        return support::present(screen->getLayer(), "the layer of the screen");
    }
    static void frame() { engine::Director::getInstance()->mainLoop(0.02f); }
    // A missing label reads as a question mark, a text no test expects, so it fails the comparison
    // instead of crashing.
    static std::string text(const engine::ui::Text* label) { return label != nullptr ? label->getString() : "?"; }
};

// 3001 has no weapon row, 3005 one whose value is -1, 3006 one of value 2.
TEST_F(HeroRelationSceneTest, FiveOrSixIdsPickTheirSummary) {
    struct Case {
        int hero;
        bool six;
    };
    const Case cases[] = {{3001, false}, {3005, false}, {3006, true}};
    writeRelations();
    // Called once for the three cases: 3001 is owned, 3005 and 3006 are not.
    own(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero);
        HeroRelationLayer* screen = open(true, c.hero);
        ASSERT_NE(screen, nullptr);
        const tag_RelationUI& ui = screen->getUI();
        EXPECT_EQ(ui.pImgFiveFate->isVisible(), !c.six);
        EXPECT_EQ(ui.pImgSixFate->isVisible(), c.six);
        EXPECT_EQ(ui.fateInfos[5].pImgFateObject->isVisible(), c.six);
        // Each summary has its own list of rows, and only the visible one is read. Index 1 is the
        // relation of type 2, since rows and slots run in type order from 0.
        const std::vector<uiAttri>& rows = c.six ? ui.sixAttri : ui.fiveAttri;
        EXPECT_EQ(text(rows[1].pLabFateName), "Oath:");
        EXPECT_EQ(text(rows[1].pLabFateDst), c.hero == kHero ? "Wu" : "");  // only 3001 is owned
        // The coefficient 0.05 is shown as a percentage, also for the heroes that are not owned.
        EXPECT_EQ(text(rows[1].pLabAttriName), "Attack +5%");
        if (c.six) {
            // The weapon row shows the last piece of its skill text, not its attack coefficient of
            // 0.1.
            EXPECT_EQ(text(rows[5].pLabAttriName), "Sweeping cut");
        }
        // Takes the screen off again, so the next case opens over the same scene as this one.
        engine::Director::getInstance()->popScene();
        frame();
    }
}

TEST_F(HeroRelationSceneTest, SlotsShowEachRelationsState) {
    writeRelations();
    own(9);  // partner 3003 at the last threshold: level 4 of 4
    HeroRelationLayer* screen = open(true);
    ASSERT_NE(screen, nullptr);
    const tag_RelationUI& ui = screen->getUI();
    // Partner 3002 not owned: level 0, the activate button, its description, a masked head.
    const fateInfo& missing = ui.fateInfos[0];
    // The table row has level 1; an inactive relation shows 0 instead.
    EXPECT_EQ(text(missing.pLabLevel), "lv0");
    EXPECT_EQ(text(missing.pLabNextAttri), "Find Shu");
    EXPECT_EQ(text(missing.pLabMaxLv), "");
    EXPECT_TRUE(missing.pBtnLevelUp->isVisible());
    EXPECT_FALSE(missing.pImgLevelMax->isVisible());
    // Exactly one child, the partner's head. The check also guards the access to the first child
    // that follows.
    ASSERT_EQ(missing.pPnlFateObject->getChildren().size(), 1u);
    auto* head = dynamic_cast<UIToolHeader*>(missing.pPnlFateObject->getChildren().at(0));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getToolId(), 3002);
    // Partner 3003 at max level: no button, the mark and its text.
    const fateInfo& top = ui.fateInfos[1];
    // The number is the level column of row 3001207, not the tier 7 or the advance level 9.
    EXPECT_EQ(text(top.pLabLevel), "lv4");
    EXPECT_EQ(text(top.pLabMaxLv), "Top level");
    EXPECT_EQ(text(top.pLabNextAttri), "");
    EXPECT_FALSE(top.pBtnLevelUp->isVisible());
    EXPECT_TRUE(top.pImgLevelMax->isVisible());
    // The fraction of 0.125 is cut.
    EXPECT_EQ(text(ui.fiveAttri[1].pLabAttriName), "Defence +12%");
}

TEST_F(HeroRelationSceneTest, AnActivePartnerBelowMaxOffersItsNextLevel) {
    writeRelations();
    own(5);
    HeroRelationLayer* screen = open(true);
    ASSERT_NE(screen, nullptr);
    // Advance level 5 picks row 3001205, level 3 of 4. The slot is active but can still rise, so
    // it shows the nextDec text, where an inactive slot shows dec.
    const fateInfo& slot = screen->getUI().fateInfos[1];
    EXPECT_EQ(text(slot.pLabLevel), "lv3");
    EXPECT_EQ(text(slot.pLabNextAttri), "Oath next");
    EXPECT_TRUE(slot.pBtnLevelUp->isVisible());
    EXPECT_FALSE(slot.pImgLevelMax->isVisible());
}

TEST_F(HeroRelationSceneTest, AHeroNotOwnedShowsItsSlotsUndrawn) {
    writeRelations();
    // Partner 3003 is stored but hero 3001 is not.
    own(5, false);
    HeroRelationLayer* screen = open(true);
    ASSERT_NE(screen, nullptr);
    const fateInfo& slot = screen->getUI().fateInfos[0];
    // The slot's frame stays, with no head in it and an empty level label. That differs from an
    // owned hero's inactive relation, which reads lv0.
    EXPECT_TRUE(slot.pImgFateObject->isVisible());
    EXPECT_TRUE(slot.pPnlFateObject->getChildren().empty());
    EXPECT_EQ(text(slot.pLabLevel), "");
}

TEST_F(HeroRelationSceneTest, EachEntryDrawsOneCardPicture) {
    writeRelations();
    own(5);
    HeroRelationLayer* screen = open(true);
    ASSERT_NE(screen, nullptr);
    // open() has already entered the screen once, so leaving and entering by hand makes a second
    // entry. The card picture has to be replaced then, not added again; counting children by its
    // name would give 2 otherwise.
    screen->onExit();
    screen->onEnter();
    int cards = 0;
    for (const engine::Node* child : screen->getUI().pPnlHeroBg->getChildren()) {
        cards += child->getName() == HeroRelationLayer::kCardArtName ? 1 : 0;
    }
    EXPECT_EQ(cards, 1);
}

TEST_F(HeroRelationSceneTest, PartnerButtons) {
    writeRelations();
    own(5);
    // Fetched before open(), since afterwards the running scene is the screen's own.
    engine::Scene* below = engine::Director::getInstance()->getRunningScene();
    HeroRelationLayer* screen = open(true);
    ASSERT_NE(screen, nullptr);
    // Not owned: the partner's information pop-up on this screen at z 0.
    screen->onBtnClick(nullptr, Touch::ENDED, RELATION_BTN_HERO, 3002);
    LayerHeroInfo* info = nullptr;
    // The pop-up is found by its type among the screen's children, which also shows that it was
    // added here and not on another scene.
    for (engine::Node* child : screen->getChildren()) {
        if (auto* found = dynamic_cast<LayerHeroInfo*>(child)) info = found;
    }
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getLocalZOrder(), 0);
    // Equipment buttons only check the workshop.
    screen->onBtnClick(nullptr, Touch::ENDED, RELATION_BTN_HORSE, 0);
    // A scene change would show only after a frame, so checking without one would prove nothing.
    frame();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), screen->getParent());
    // Owned and pushed: back to the screen below on the next frame, not at once.
    screen->onBtnClick(nullptr, Touch::ENDED, RELATION_BTN_HERO, 3003);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), screen->getParent());
    // Two frames, so that both the delayed request and the director's change of scene have run.
    frame();
    frame();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), below);
}

// The hero wears war-horse 50, refined once at a stage with the relation flag, and no book.
TEST_F(HeroRelationSceneTest, EquipmentSlotsShowTheRefineStageAndOpenTheWorkshop) {
    writeRelations();
    tables.writePackageTable(DATA_EQUIPMENT, "id,partTyp\n7101,5\n");
    // The worn horse is at refine level 1, so 300151 is its current stage and decides whether the
    // relation is active. 300152 is the next one and supplies the picture.
    tables.writePackageTable(DATA_QUENCH, "id,icon,name,fate\n300151,921,Steed,1\n300152,922,Charger,1\n");
    // The level column of 10 lies below the main hero's level 30.
    tables.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10039,10\n");
    // Replaces the fixture's tool table: the horse needs a row for the bag, and 3003 keeps its own
    // for the head in its slot.
    tables.writePackageTable(DATA_TOOL,
                             "id,itemName,resId,itemTyp,locat,maxSta,itemQua\n3003,Wu,2,4,1,1,3\n"
                             "7101,Horse,711,2,2,1,3\n");
    // Follows the table writes, so that rows loaded before them are not used further.
    DataManager::getInstance()->resetAll();
    Json::Value wearer = hero(2, kHero);
    wearer["warhorse"] = 50;
    store()->initData(list({mainHero(1, 30), wearer, hero(3, 3003, 10, 3, 5)}));
    Json::Value horse;
    horse["id"] = 50;
    horse["templateId"] = 7101;
    horse["stack"] = 1;
    // The wearer's store id, matching the hero whose warhorse field names item 50; the two sides
    // have to agree.
    horse["warePetId"] = 2;
    horse["level"] = 1;
    Json::Value items(Json::arrayValue);
    items.append(horse);
    ToolModel::getInstance()->processToolJsonData(items);

    HeroRelationLayer* screen = open(true);
    ASSERT_NE(screen, nullptr);
    const tag_RelationUI& ui = screen->getUI();
    // Slots are in type order from 0: index 3 is the mount, type 4, and index 4 the book, type 5.
    const fateInfo& mount = ui.fateInfos[3];
    EXPECT_EQ(text(mount.pLabLevel), "lv1");
    // A mount relation has a single level, so as soon as it is active it is also complete.
    EXPECT_TRUE(mount.pImgLevelMax->isVisible());
    ASSERT_EQ(mount.pPnlFateObject->getChildren().size(), 1u);
    auto* icon = dynamic_cast<UIToolHeader*>(mount.pPnlFateObject->getChildren().at(0));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getMainIcon()->getTextureName(), "Image/Icon/Small/922.png") << "the next stage";
    // The icon stands for a refine stage and not for an item, so it carries no tool id.
    EXPECT_EQ(icon->getToolId(), -1);
    EXPECT_TRUE(ui.fateInfos[4].pPnlFateObject->getChildren().empty()) << "no book worn";
    // Without a book the slot reads lv0, like a partner that is not owned, but its panel stays
    // empty.
    EXPECT_EQ(text(ui.fateInfos[4].pLabLevel), "lv0");

    // The workshop's refine tab on the horse, next frame.
    engine::Scene* own = engine::Director::getInstance()->getRunningScene();
    // The last argument, a partner's template id for the hero buttons, is 0 here: the horse is
    // found through the hero that wears it.
    screen->onBtnClick(nullptr, Touch::ENDED, RELATION_BTN_HORSE, 0);
    // Still the old scene right after the click; the workshop appears only once the frames below
    // have run.
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), own);
    frame();
    frame();
    auto* workshop = dynamic_cast<SceneSmithy*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(workshop, nullptr);
    // The workshop is given the store ids, hero 2 and item 50, and not the template ids 3001 and
    // 7101.
    EXPECT_EQ(workshop->getHeroId(), 2);
    EXPECT_EQ(workshop->getToolId(), 50);
    EXPECT_EQ(workshop->getEquipType(), EQUIP_ITEM_TYPE_HORSE);
    EXPECT_EQ(workshop->getOpType(), SMITHY_OP_TYPE_CL);
    // Removes the workshop and lets a frame finish the change before the models behind it are
    // destroyed.
    engine::Director::getInstance()->popScene();
    frame();
    ToolModel::destroyInstance();
    SmithyModel::destroyInstance();
}

// Closing unpushed replaces the scene with the hero screen, also for a hero not owned.
TEST_F(HeroRelationSceneTest, ClosingUnpushedReturnsToTheHeroScreen) {
    // Closing builds the hero screen from this layout, so the file has to exist before the first
    // pass.
    EXPECT_TRUE(
        support::writeLayout(tables.packageRoot() + "Image/UIArray/UIArray.ExportJson", support::heroScreenLayout()));
    for (const bool ownHero : {true, false}) {
        SCOPED_TRACE(ownHero);
        writeRelations();
        own(5, ownHero);
        // Unpushed here means that the screen replaces its scene on closing instead of popping it.
        HeroRelationLayer* screen = open(false);
        ASSERT_NE(screen, nullptr);
        // No button is pressed in this test: scheduling the update is what makes the screen close
        // itself during the following frames.
        screen->scheduleUpdate();
        frame();
        frame();
        engine::Scene* now = engine::Director::getInstance()->getRunningScene();
        ASSERT_NE(now, nullptr);
        // Guards the access to the first child, which is expected to be the hero layer.
        ASSERT_FALSE(now->getChildren().empty());
        EXPECT_NE(dynamic_cast<LayerHero*>(now->getChildren().at(0)), nullptr);
    }
}

TEST_F(HeroRelationSceneTest, AttributeIcons) {
    // The lookup is static, so no screen is opened. Only the four listed coefficient names have a
    // picture; any other key yields an empty path.
    const std::pair<const char*, const char*> cases[] = {{"hpCoe", "Image/Icon/global/img_xueliang.png"},
                                                         {"atkCoe", "Image/Icon/global/img_gongji.png"},
                                                         {"pddCoe", "Image/Icon/global/img_wufang.png"},
                                                         {"mddCoe", "Image/Icon/global/img_mofang.png"},
                                                         {"other", ""}};
    for (const auto& [key, path] : cases) EXPECT_EQ(HeroRelationLayer::getAttriIconPath(key), path) << key;
}

}  // namespace
