/*
 * Checks the smithy's advance page from the outside: the fixture writes small template tables,
 * opens an item's page, taps its widgets, and the tests read labels, child nodes and the bodies
 * the test server received. The tables come first, then the data reset, then the held items, and
 * the page is opened last because it is built from them all. A test that rewrites a table resets
 * the data again before the page reads it. Where a reply or an effect takes time, the test runs
 * frames and looks again.
 */
#include "Classes/SmithyModule/SmithyScreen.h"
#include "SmithyModule/Screens/LayerAdvanced.h"
#include "SmithyModule/Screens/LayerEquipSource.h"
#include "engine/View.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/FreshEngine.h"
#include "support/Popups.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

namespace {

// The helmet 102 (at its top strengthen level) advances into 7003 for 500 coin, five of
// 3001 and two of 2005; the war-horse 103 for 200 trial score or 50 gold.
class LayerSmithyAdvanceTest : public SmithyScreenTest {
protected:
    LayerSmithyAdvanceTest() {
        tables.writePackageTable(DATA_EQUIPMEN_ADVANCED,
                                 "id,level,costCoin,newItemId,mat1Id,amount1,mat2Id,amount2,mat3Id,amount3,"
                                 "trials,trialsGold\n"
                                 "7002,20,500,7003,3001,5,2005,2,-1,0,0,0\n"
                                 "7101,20,100,7101,-1,0,-1,0,-1,0,200,50\n");
        tables.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua\n"
                                 "7002,Helmet,702,2,2,1,3\n7003,Great helm,703,2,2,1,4\n7101,Horse,711,2,2,1,3\n"
                                 "3001,Nails,301,5,5,999,2\n2005,Leather,205,5,5,999,1\n");
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10007,Gold short\n20175,Needs level \n20182,Materials short\n");
        DataManager::getInstance()->resetAll();
        // Against the row for 7002 these stacks make one material short and one covered: three of
        // 3001 where five are needed, seven of 2005 where two are needed. Tests that need a
        // successful advance hold their own items instead.
        SmithyTables::hold({SmithyTables::item(102, 7002, 1, 7, 10), SmithyTables::item(103, 7101, 1, 7, 10),
                            SmithyTables::item(300, 3001, 3), SmithyTables::item(301, 2005, 7)});
    }
    // Gives null both past the last child and for a child of another type, so an assertion on icon
    // 1 also shows that the panel has at least two children.
    static UIToolHeader* costIcon(LayerSmithy* layer, size_t k) {
        const auto& icons = layer->getUI().jj.pPnlJJCostNormal->getChildren();
        return k < icons.size() ? dynamic_cast<UIToolHeader*>(icons[k]) : nullptr;
    }
    // Looks at the layer's direct children and gives the first match. Null therefore means that no
    // pop-up is open, which the gold test uses to see it go.
    static LayerAdvanced* goldPopup(LayerSmithy* layer) {
        for (engine::Node* child : layer->getChildren()) {
            if (auto* popup = dynamic_cast<LayerAdvanced*>(child)) return popup;
        }
        return nullptr;
    }
};

TEST_F(LayerSmithyAdvanceTest, MaterialsShowInTemplateOrderAndOnlyAShortOneLeadsToItsSource) {
    LayerSmithy* layer = open(102, EQUIP_ITEM_TYPE_HAT);
    ASSERT_EQ(layer->getOpType(), SMITHY_OP_TYPE_JJ);
    UIToolHeader* enough = costIcon(layer, 0);
    UIToolHeader* short_ = costIcon(layer, 1);
    ASSERT_NE(short_, nullptr);
    // The row names 3001 as its first material, yet 2005 comes first here: the icons follow the
    // template id, not the columns.
    EXPECT_EQ(enough->getToolId(), 2005);
    // Held amount before needed amount. Seven cover two, so the icon takes no touch; the next one
    // reads 3/5 in red and does.
    EXPECT_EQ(enough->getBottomLabel()->getString(), "7/2");
    EXPECT_FALSE(enough->isTouchEnabled());
    EXPECT_FLOAT_EQ(enough->getPositionX(), 40);
    EXPECT_EQ(short_->getToolId(), 3001);
    EXPECT_EQ(short_->getBottomLabel()->getString(), "3/5");
    EXPECT_EQ(short_->getBottomLabel()->getColor(), engine::Color3B(245, 32, 32));
    EXPECT_TRUE(short_->isTouchEnabled());
    EXPECT_EQ(layer->getUI().jj.pLabCost->getString(), "500");
    tapOn(short_);
    bool source = false;
    for (engine::Node* child : layer->getChildren()) source = source || dynamic_cast<LayerEquipSource*>(child);
    EXPECT_TRUE(source);

    // One level short: the level replaces the price.
    tables.writePackageTable(DATA_EQUIPMEN_ADVANCED,
                             "id,level,costCoin,newItemId,mat1Id,amount1\n7002,31,500,7003,3001,5\n");
    // Without the reset the rows loaded earlier would still be in use. The page stays open and is
    // rebuilt by updateOpPanel, so the same layer must switch from price to level.
    DataManager::getInstance()->resetAll();
    layer->updateOpPanel(true);
    // The number is appended to text 20175, whose row ends in a blank: "Needs level " and 31.
    EXPECT_EQ(layer->getUI().jj.pLabLv->getString(), "Needs level 31");
    EXPECT_TRUE(layer->getUI().jj.pLabLv->isVisible());
    EXPECT_FALSE(layer->getUI().jj.pLabCost->isVisible());
}

TEST_F(LayerSmithyAdvanceTest, AWarHorseShowsItsTrialScoreFromZero) {
    // A score below zero must be shown as zero, so -5 against the 200 in the horse's row reads
    // 0/200, in the colour of a score that is too low.
    MainModel::getInstance()->getMainParam()->trials = -5;
    LayerSmithy* layer = open(103, EQUIP_ITEM_TYPE_HORSE);
    ASSERT_EQ(layer->getOpType(), SMITHY_OP_TYPE_JJ);
    const UI_Smithy_JJ& jj = layer->getUI().jj;
    EXPECT_EQ(jj.pLabScore->getString(), "0/200");
    EXPECT_EQ(jj.pLabScore->getColor(), engine::Color3B(217, 46, 46));
    EXPECT_TRUE(jj.pLabTipsTrail->isVisible());
    EXPECT_FALSE(jj.pLabTipsArena->isVisible());
    EXPECT_FALSE(jj.pPnlJJCostNormal->isVisible());
}

TEST_F(LayerSmithyAdvanceTest, AResultWithTwoIconsPlaysItsMovementAndRebuildsWhenItEnds) {
    // The reply keeps item id 102 and changes its template from 7002 to 7003, so the page has a
    // different item to show once it refreshes.
    server.answer(12005, R"({"result":1,"data":{"coin":500,"itemList":[)"
                         R"({"id":102,"templateId":7003,"stack":1,"warePetId":7,"advLvl":10,"stat":"U"}]}})");
    connect();
    MainModel::getInstance()->getMainParam()->gold = 1000;
    // Five of 3001 are held here instead of three. With the fixture's stock the material would be
    // short.
    SmithyTables::hold(
        {SmithyTables::item(102, 7002, 1, 7, 10), SmithyTables::item(300, 3001, 5), SmithyTables::item(301, 2005, 7)});
    LayerSmithy* layer = open(102, EQUIP_ITEM_TYPE_HAT);
    const UI_Smithy_JJ& jj = layer->getUI().jj;
    tapOn(jj.pBtnJJ);
    engine::Armature* effect = nullptr;
    // The effect starts only after the reply has arrived, at a frame that is not fixed, so the
    // test polls for the node by name.
    ASSERT_TRUE(runUntil([&] {
        effect = dynamic_cast<engine::Armature*>(jj.pPnlJJ->getChildByName("AniJinjie"));
        return effect != nullptr;
    }));
    EXPECT_EQ(effect->getAnimation()->getCurrentMovementID(), "Ani_JJ_2");
    EXPECT_FALSE(jj.pBtnJJ->isEnabled());
    // The great helm has no advance row: once the page refreshes it is due for strengthening.
    frames(40);
    // Forty frames into the effect the page must still show the old item, although the model may
    // already hold the new one.
    EXPECT_EQ(layer->getOpType(), SMITHY_OP_TYPE_JJ);
    EXPECT_EQ(jj.pLabEquName->getString(), "Helm I");
    // Between frame 40 and frame 55 the effect ends. Its node goes, the button is enabled and the
    // page changes type.
    frames(15);
    EXPECT_EQ(jj.pPnlJJ->getChildByName("AniJinjie"), nullptr);
    EXPECT_TRUE(jj.pBtnJJ->isEnabled());
    EXPECT_EQ(layer->getOpType(), SMITHY_OP_TYPE_QH);
}

TEST_F(LayerSmithyAdvanceTest, AResultWithoutMaterialIconsEnablesTheButtonAndRebuildsAtOnce) {
    // This row has no material columns, so the cost panel gets no icons and there is no movement
    // to wait for.
    tables.writePackageTable(DATA_EQUIPMEN_ADVANCED, "id,level,costCoin,newItemId\n7002,20,500,7003\n");
    DataManager::getInstance()->resetAll();
    LayerSmithy* layer = open(102, EQUIP_ITEM_TYPE_HAT);
    const UI_Smithy_JJ& jj = layer->getUI().jj;
    engine::Node* before = jj.pPnlJJ->getChildByName("tag_JJ_Equ_Icon_1");
    ASSERT_NE(before, nullptr);
    // Marked: a rebuilt icon may take the freed one's address.
    before->setTag(777);
    // No request is sent in this test. These two calls stand in for what follows a reply, in this
    // order.
    layer->waitRefresh();
    layer->playJJAnimation();
    // No frame runs between the animation call and these checks, so both the button and the
    // rebuild must be done before the call returns.
    EXPECT_TRUE(jj.pBtnJJ->isEnabled());
    const engine::Node* after = jj.pPnlJJ->getChildByName("tag_JJ_Equ_Icon_1");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->getTag(), 777) << "the page was rebuilt";
}

TEST_F(LayerSmithyAdvanceTest, TheGoldPopupChecksTheGoldThenSendsAndGoes) {
    connect();
    // One below the 50 gold that the horse's row asks for, which tests the lower side of the
    // limit.
    MainModel::getInstance()->getMainParam()->gold = 49;
    LayerSmithy* layer = open(103, EQUIP_ITEM_TYPE_HORSE);
    tapOn(layer->getUI().jj.pBtnJJ);
    LayerAdvanced* popup = goldPopup(layer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 10);
    EXPECT_EQ(popup->getUI().pLabNumber->getString(), "50");
    // Marked: a new pop-up may take a freed one's address.
    popup->setTag(777);
    tapOn(popup->getUI().pBtnJJ);
    EXPECT_EQ(support::takeTip(), "Gold short");
    // A pop-up closed by the tap could still be a child in the same frame, so two frames pass
    // before looking for it.
    frames(2);
    popup = goldPopup(layer);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getTag(), 777) << "the same pop-up stays";
    // Exactly the price is enough: 50 held against 50 asked sends the request and closes the
    // pop-up.
    MainModel::getInstance()->getMainParam()->gold = 50;
    tapOn(popup->getUI().pBtnJJ);
    frames(1);
    EXPECT_EQ(goldPopup(layer), nullptr);
    ASSERT_TRUE(runUntil([&] { return !support::bodiesOf(server, 12005).empty(); }));
    EXPECT_EQ(support::bodiesOf(server, 12005)[0], support::parsed(R"({"itemId":103})"));
}

TEST_F(LayerSmithyAdvanceTest, OnA2436WideFrameTheGoldPopupsIconsStand23FurtherLeft) {
    LayerSmithy* layer = open(103, EQUIP_ITEM_TYPE_HORSE);
    engine::View* view = engine::Director::getInstance()->getView();
    const engine::Size before = view->getFrameSize();
    // The pop-up is created after each change of frame size, since its icons are placed for the
    // width found then. At 1280 they stand at 170 and 410, at 2436 at 147 and 387.
    for (const float width : {1280.0f, 2436.0f}) {
        view->setFrameSize(width, 1125);
        LayerAdvanced* popup = LayerAdvanced::create(layer);
        ASSERT_NE(popup, nullptr);
        const float shift = width == 2436.0f ? 23.0f : 0.0f;
        EXPECT_FLOAT_EQ(support::child(popup->getUI().pImgBg2, "tag_JJ_Equ_Icon_1")->getPositionX(), 170 - shift);
        EXPECT_FLOAT_EQ(support::child(popup->getUI().pImgBg2, "tag_JJ_Equ_Icon_2")->getPositionX(), 410 - shift);
    }
    // The view belongs to the shared director, so its size is put back for whatever runs next.
    view->setFrameSize(before.width, before.height);
}

// A plain test without the fixture, so it prepares the engine itself. EXPECT_DEATH runs the
// statement in a child process, which lets the program stop there without ending the test run.
TEST(LayerAdvancedDeathTest, AnOwnerOtherThanTheSmithyStopsTheProgram) {
    support::freshEngine();
    EXPECT_DEATH(LayerAdvanced::create(engine::Node::create()), "Fatal assert failed: nullptr != parent");
}

}  // namespace
