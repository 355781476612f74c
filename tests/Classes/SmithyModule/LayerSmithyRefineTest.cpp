/*
 * Checks the smithy's refine page: what it shows at the lowest and top levels, when a tap is
 * refused or sent, and what follows a reply. Each test puts items in the model, opens the page on
 * the sword or the horse, taps, and reads widgets, tips or request bodies. A successful reply
 * starts an effect, and the page's follow-up, including the fate pop-up, comes while frames run.
 * The fixture writes the pop-up's layout and armature beforehand, as a refine may open it.
 */
#include "Classes/SmithyModule/SmithyScreen.h"
#include "Widget/HeroShow/LayerHeroRelation.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Popups.h"
#include "support/SentBodies.h"
#include "support/fixtures/CommonWidgetLayouts.h"

#include <gtest/gtest.h>

namespace {

// The sword 100 of hero 7 (not the main hero) on the refine page; its level-0 row costs
// ore 6001, of which 4 are held.
class LayerSmithyRefineTest : public SmithyScreenTest {
protected:
    LayerSmithyRefineTest() {
        // The last digit of a sword row follows the refine level. Level 0 reads 200130 and needs
        // two ore, level 1 reads 200131 with three ore and 60 gold, level 5 reads 200135, the last
        // one. A material id of -1 means no material.
        tables.writePackageTable(DATA_QUENCH,
                                 "id,icon,name,gold,fate,skillDes,mat1Id,amount1,mat2Id,amount2,iniHp,groHp\n"
                                 "200130,901,Sword I,50,0,Cuts,6001,2,-1,0,20,1\n"
                                 "200131,902,Sword II,60,1,Cuts more,6001,3,-1,0,40,2\n"
                                 "200134,905,Sword V,90,1,Cleaves,6001,6,-1,0,100,5\n"
                                 "200135,906,Sword VI,99,1,Splits,-1,0,-1,0,120,6\n"
                                 "200150,921,Horse I,10,0,x,-1,0,-1,0,0,0\n");
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10007,Gold short\n20176,Refine\n20177,Fate sleeps\n20178,Fate wakes\n"
                                 "20182,Materials short\n");
        DataManager::getInstance()->resetAll();
        // EXPECT is used because googletest's ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(
            support::writeLayout(tables.packageRoot() + LayerHeroRelation::kLayoutFile, support::fateUpLayout()));
        EXPECT_TRUE(support::writeFateArmature(tables.packageRoot()));
    }
    // Four ore are enough for levels 0 and 1, which need two and three. The items are held before
    // the page opens, so it is built from them.
    LayerSmithy* openSword(int refineLevel) {
        SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 10, refineLevel), SmithyTables::item(200, 6001, 4),
                            SmithyTables::item(103, 7101, 1, 7, 3)});
        return open(100, EQUIP_ITEM_TYPE_WEAPON, SMITHY_OP_TYPE_CL);
    }
    // Walks the children and counts, since a lookup by name would give one node and could not tell
    // one mark from two.
    static int finals(const UI_Smithy_CL& cl) {
        int count = 0;
        for (const engine::Node* child : cl.pPnlCL->getChildren()) count += child->getName() == "img_cl_final" ? 1 : 0;
        return count;
    }
};

TEST_F(LayerSmithyRefineTest, LevelZeroDimsTheDegradeAndAWarHorseTitlesItsSleepingFate) {
    LayerSmithy* layer = openSword(0);
    const UI_Smithy_CL& cl = layer->getUI().cl;
    ASSERT_TRUE(cl.pPnlCL->isVisible());
    EXPECT_FALSE(cl.pBtnCLDegrade->isEnabled());
    EXPECT_EQ(cl.pLabCLTitle->getString(), "Refine");
    // The second material of the row is -1 and gets no icon, which leaves the ore alone in the
    // panel.
    ASSERT_EQ(cl.pPnlCLCost->getChildrenCount(), 1u);
    // Four held, two needed: covered, so it takes no touch.
    EXPECT_FALSE(dynamic_cast<UIToolHeader*>(cl.pPnlCLCost->getChildren().front())->isTouchEnabled());

    layer = open(103, EQUIP_ITEM_TYPE_HORSE, SMITHY_OP_TYPE_CL);
    // A horse takes its title from the fate texts, 20177 here, where the sword shows the plain
    // "Refine" of 20176.
    EXPECT_EQ(layer->getUI().cl.pLabCLTitle->getString(), "Fate sleeps");
    EXPECT_EQ(layer->getUI().cl.pLabCLTitle->getColor(), engine::Color3B(118, 187, 195));
}

TEST_F(LayerSmithyRefineTest, TheTopLevelHidesTheCostAndButtonAndShowsTheFinalMarkOnce) {
    LayerSmithy* layer = openSword(5);
    const UI_Smithy_CL& cl = layer->getUI().cl;
    // Builds the page a second time, so a final mark added on each build without removing the last
    // one would be counted twice below.
    layer->updateOpPanel(true);
    EXPECT_FALSE(cl.pPnlCLCost->isVisible());
    EXPECT_FALSE(cl.pBtnCL->isVisible());
    EXPECT_FALSE(cl.pLabAttrAdd[0]->isVisible());
    EXPECT_EQ(finals(cl), 1);
    // The top level stops refining but not degrading: there is still a level to go down to.
    EXPECT_TRUE(cl.pBtnCLDegrade->isEnabled());
}

TEST_F(LayerSmithyRefineTest, ShortMaterialsTipAndKeepTheButtonEnoughSendsAndARefusalEnablesIt) {
    // The refusal is sent by hand once the button was seen disabled: a quick reply could
    // otherwise land within the tap's frame.
    server.silence(12004);
    connect();
    // At level 1 the sword needs three ore and two are held, so the tap must end in a tip.
    SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 10, 1), SmithyTables::item(200, 6001, 2)});
    LayerSmithy* layer = open(100, EQUIP_ITEM_TYPE_WEAPON, SMITHY_OP_TYPE_CL);
    const UI_Smithy_CL& cl = layer->getUI().cl;
    tapOn(cl.pBtnCL);
    EXPECT_EQ(support::takeTip(), "Materials short");
    EXPECT_TRUE(cl.pBtnCL->isEnabled());

    layer = openSword(0);
    // At level 0 two of the four ore suffice, so this tap does send.
    tapOn(layer->getUI().cl.pBtnCL);
    EXPECT_FALSE(layer->getUI().cl.pBtnCL->isEnabled());
    ASSERT_TRUE(runUntil([&] { return !support::bodiesOf(server, 12004).empty(); }));
    // The whole list is compared, not just its first entry. A request from the earlier refused tap
    // would make it two entries long.
    EXPECT_EQ(support::bodiesOf(server, 12004), (std::vector<Json::Value>{support::parsed(R"({"itemId":100})")}));
    // A result of 0 is a refusal. It must enable the button again, or the player could not try
    // once more.
    server.push(12004, R"({"result":0,"msg":"No"})");
    ASSERT_TRUE(runUntil([&] { return layer->getUI().cl.pBtnCL->isEnabled(); }));
}

TEST_F(LayerSmithyRefineTest, AOneMaterialRefinePlaysItsEffectRebuildsOnChangeAndOpensTheFateOnce) {
    // The reply raises the sword from level 0 to 1 and leaves two of the four ore. The fate column
    // goes from 0 to 1 with that level, which is what opens the pop-up.
    server.answer(12004, R"({"result":1,"data":{"itemList":[)"
                         R"({"id":100,"templateId":7001,"stack":1,"warePetId":7,"advLvl":10,"level":1,"stat":"U"},)"
                         R"({"id":200,"templateId":6001,"stack":2,"stat":"U"}]}})");
    connect();
    LayerSmithy* layer = openSword(0);
    const UI_Smithy_CL& cl = layer->getUI().cl;
    tapOn(cl.pBtnCL);
    engine::Armature* effect = nullptr;
    ASSERT_TRUE(runUntil([&] {
        effect = dynamic_cast<engine::Armature*>(cl.pPnlCL->getChildByName("Ani_CuiLianTeXiao_XG"));
        return effect != nullptr;
    }));
    // The movement is the one for a single material icon, as level 0 costs ore alone.
    EXPECT_EQ(effect->getAnimation()->getCurrentMovementID(), "Ani_CuiLian_XG1");
    EXPECT_EQ(cl.pLabEquName->getString(), "Sword I");
    // Counts the pop-ups at z-order 99 instead of stopping at the first, so a second one opened by
    // a repeated refresh would show.
    auto relations = [layer] {
        int count = 0;
        for (const engine::Node* child : layer->getChildren()) {
            if (dynamic_cast<const LayerHeroRelation*>(child) != nullptr && child->getLocalZOrder() == 99) ++count;
        }
        return count;
    };
    frames(15);
    // Halfway through, the effect still holds the pop-up back; by frame 30 the effect is gone and
    // exactly one is open.
    EXPECT_EQ(relations(), 0);
    frames(15);
    EXPECT_EQ(cl.pPnlCL->getChildByName("Ani_CuiLianTeXiao_XG"), nullptr);
    EXPECT_EQ(relations(), 1);
}

TEST_F(LayerSmithyRefineTest, TheMainHerosFirstFateRefineOpensNoPopup) {
    server.answer(12004, R"({"result":1,"data":{"itemList":[)"
                         R"({"id":100,"templateId":7001,"stack":1,"warePetId":1,"advLvl":10,"level":1,"stat":"U"},)"
                         R"({"id":200,"templateId":6001,"stack":2,"stat":"U"}]}})");
    connect();
    Json::Value heroes(Json::arrayValue);
    Json::Value lord = SmithyTables::hero(1, 2001, 30, 1);
    // Hero and item must point at each other: the hero names sword 100 as its weapon, and the item
    // held below names hero 1 as its wearer.
    lord["weapon"] = 100;
    heroes.append(lord);
    HeroModel::getInstance()->initData(heroes);
    SmithyTables::hold({SmithyTables::item(100, 7001, 1, 1, 10, 0), SmithyTables::item(200, 6001, 4)});
    // The scene is created directly because this test needs hero 1, while the other tests use the
    // sword of hero 7.
    SceneSmithy* scene = SceneSmithy::create(1, 100, EQUIP_ITEM_TYPE_WEAPON, SMITHY_OP_TYPE_CL);
    engine::Director::getInstance()->pushScene(scene);
    frame();
    LayerSmithy* layer = scene->getLayer();
    tapOn(layer->getUI().cl.pBtnCL);
    ASSERT_TRUE(runUntil([&] { return layer->getUI().cl.pPnlCL->getChildByName("Ani_CuiLianTeXiao_XG") != nullptr; }));
    // The test above sees its pop-up within 30 frames of the effect's appearance, so 40 frames
    // leave time for one that should not come.
    frames(40);
    for (const engine::Node* child : layer->getChildren())
        EXPECT_EQ(dynamic_cast<const LayerHeroRelation*>(child), nullptr);
}

TEST_F(LayerSmithyRefineTest, ADegradeWithTooLittleGoldTipsAndSendsNothing) {
    connect();
    // The gold of the level 1 row is 60, so 59 is one short.
    MainModel::getInstance()->getMainParam()->gold = 59;
    LayerSmithy* layer = openSword(1);
    tapOn(layer->getUI().cl.pBtnCLDegrade);
    const UI_Smithy_CL_Degrade& degrade = layer->getUI().degrade;
    ASSERT_TRUE(degrade.pRoot->isVisible());
    EXPECT_EQ(degrade.pLabGold->getString(), "60");
    frames(30);
    tapOn(degrade.pBtnConfirm);
    EXPECT_EQ(support::takeTip(), "Gold short");
    EXPECT_TRUE(degrade.pRoot->isVisible());
    // Sending takes time, so an empty list right after the tap would prove little. Ten frames let
    // a request reach the server before the check.
    frames(10);
    EXPECT_TRUE(support::bodiesOf(server, 12013).empty());
    tapOn(degrade.pBtnCancel);
    EXPECT_FALSE(degrade.pRoot->isVisible());
}

}  // namespace
