/*
 * Opens the smithy screen on a held item and a slot, taps its tabs and slot icons, steps frames,
 * and reads the outcome back from the layer: operation type, selected tab, visible page panel,
 * node positions. The operation type and the current tool id are the state the taps change, and
 * panels and check boxes must agree with them. The attribute texts, the red dot and the quality
 * colours are checked by direct calls.
 */
#include "Classes/SmithyModule/SmithyScreen.h"
#include "GuideModule/GuideManager.h"
#include "SmithyModule/Screens/MaterialHeader.h"
#include "SmithyModule/Screens/SmithyAttrText.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "support/Found.h"

#include <gtest/gtest.h>

namespace {

using LayerSmithyTest = SmithyScreenTest;

// Null counts as not shown, so a page that does not exist passes the EXPECT_FALSE checks just as a
// hidden one does.
bool shown(const engine::Node* node) { return node != nullptr && node->isVisible(); }

TEST(SmithyAttrText, PlainKindsAreWholeAndRatesArePercentages) {
    struct Case {
        SMITHY_EQU_ATTR_TYPE type;
        double value;
        double add;
        const char* valueText;
        const char* addText;
    };
    // Rates are multiplied by 100 and keep two decimals, so 0.1234 reads 12.34%. Plain kinds drop
    // the fraction: 1234.9 reads 1234 and 10.5 reads +10. An add that comes out as zero, such as
    // 0.0000001, loses its plus sign, and 1e12 is held at the largest 32-bit int.
    const Case cases[] = {
        {SMITHY_EQU_ATTR_TYPE_HP_COE, 0.1234, 0.005, "12.34%", "+0.50%"},
        {SMITHY_EQU_ATTR_TYPE_ATK, 1234.9, 10.5, "1234", "+10"},
        {SMITHY_EQU_ATTR_TYPE_MISS, 0.0, 0.0, "0.00%", "0.00%"},
        {SMITHY_EQU_ATTR_TYPE_HP, 5.0, 0.0000001, "5", "0"},
        {SMITHY_EQU_ATTR_TYPE_HP, 1e12, 0.0, "2147483647", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(attrValueText(c.type, c.value), c.valueText) << c.valueText;
        EXPECT_EQ(attrAddText(c.type, c.add), c.addText) << c.valueText;
    }
}

TEST_F(LayerSmithyTest, OpensOnTheDuePageWithTheWornSlotsInTheirGridPlaces) {
    LayerSmithy* layer = open(100, EQUIP_ITEM_TYPE_WEAPON);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getOpType(), SMITHY_OP_TYPE_QH);
    EXPECT_TRUE(shown(layer->getUI().qh.pPnlQH));
    EXPECT_FALSE(shown(layer->getUI().jj.pPnlJJ));
    EXPECT_TRUE(layer->getUI().pCheckBoxQH->isSelected());
    // The clothes slot has no icon here, so getEquipmentIcon can return null and its result has to
    // be tested before use.
    EXPECT_EQ(layer->getEquipmentIcon(EQUIP_ITEM_TYPE_CLOTHES), nullptr);
    ASSERT_NE(layer->getEquipmentIcon(EQUIP_ITEM_TYPE_WEAPON), nullptr);
    EXPECT_EQ(layer->getEquipmentIcon(EQUIP_ITEM_TYPE_WEAPON)->getPosition(), engine::Vec2(326, 208));
    EXPECT_EQ(layer->getEquipmentIcon(EQUIP_ITEM_TYPE_HORSE)->getPosition(), engine::Vec2(208, 85));
    // Without item-system row 10113 the horse unlocks at level 80; the main hero is 30.
    EXPECT_TRUE(shown(layer->getEquipmentIcon(EQUIP_ITEM_TYPE_HORSE)->getLockImage()));
    EXPECT_EQ(find<engine::ui::Text>(layer, "Lab_Role_Lv")->getString(), "LV20");

    // The helmet at its strengthen limit with an advance row opens the advance page.
    layer = open(102, EQUIP_ITEM_TYPE_HAT);
    EXPECT_EQ(layer->getOpType(), SMITHY_OP_TYPE_JJ);
    EXPECT_TRUE(shown(layer->getUI().jj.pPnlJJ));
    EXPECT_FALSE(shown(layer->getUI().qh.pPnlQH));
}

TEST_F(LayerSmithyTest, AClosedStrengthenFunctionSelectsNoTabAndShowsNoPage) {
    // 40 lies above the main hero's level 30, which closes strengthen. The screen does not fall
    // back to refine: no page opens at all.
    world.openFunctions(40);
    LayerSmithy* layer = open(100, EQUIP_ITEM_TYPE_WEAPON);
    EXPECT_EQ(layer->getOpType(), SMITHY_OP_TYPE_NONE);
    EXPECT_FALSE(layer->getUI().pCheckBoxQH->isSelected());
    EXPECT_FALSE(layer->getUI().pCheckBoxCL->isSelected());
    EXPECT_FALSE(shown(layer->getUI().qh.pPnlQH));
    EXPECT_FALSE(shown(layer->getUI().jj.pPnlJJ));
    EXPECT_FALSE(shown(layer->getUI().cl.pPnlCL));
}

TEST_F(LayerSmithyTest, TheFirstEntrySlidesThePanelsInAndAReturnRebuildsOnlyTheShownPage) {
    LayerSmithy* layer = open(100, EQUIP_ITEM_TYPE_WEAPON);
    // The panels start outside their resting places, the right one 630 further right (1190) and
    // the left one 400 further left (-380), and have arrived after 21 frames.
    EXPECT_EQ(layer->getUI().pPnlRight->getPosition(), engine::Vec2(560 + 630, -40));
    EXPECT_EQ(layer->getUI().pPnlLeft->getPosition(), engine::Vec2(20 - 400, -40));
    frames(21);
    EXPECT_EQ(layer->getUI().pPnlRight->getPosition(), engine::Vec2(560, -40));
    EXPECT_EQ(layer->getUI().pPnlLeft->getPosition(), engine::Vec2(20, -40));

    // Marked: a rebuilt slot may take the freed one's address.
    layer->getMaterialHeaders().front()->setTag(777);
    engine::Director::getInstance()->pushScene(engine::Scene::create());
    frame();
    engine::Director::getInstance()->popScene();
    frame();
    ASSERT_EQ(layer->getMaterialHeaders().size(), 4u);
    EXPECT_NE(layer->getMaterialHeaders().front()->getTag(), 777) << "the shown page was rebuilt";
    // One frame after the return the panel is already at rest; a replayed slide would have started
    // again from 1190.
    EXPECT_EQ(layer->getUI().pPnlRight->getPosition(), engine::Vec2(560, -40));
}

TEST_F(LayerSmithyTest, TabsAndSlotsChangeThePageOrThePieceButNotBoth) {
    LayerSmithy* layer = open(100, EQUIP_ITEM_TYPE_WEAPON);
    tapOn(layer->getUI().pCheckBoxCL);
    EXPECT_EQ(layer->getOpType(), SMITHY_OP_TYPE_CL);
    EXPECT_TRUE(shown(layer->getUI().cl.pPnlCL));
    // From refine, the strengthen tab opens what the helmet is due for, advance.
    tapOn(layer->getEquipmentIcon(EQUIP_ITEM_TYPE_HAT));
    EXPECT_EQ(layer->getToolId(), 102);
    EXPECT_EQ(layer->getOpType(), SMITHY_OP_TYPE_CL);
    tapOn(layer->getUI().pCheckBoxQH);
    EXPECT_EQ(layer->getOpType(), SMITHY_OP_TYPE_JJ);
    // Strengthen and advance share this tab, so the selected box alone does not tell which page is
    // open; getOpType does.
    EXPECT_TRUE(layer->getUI().pCheckBoxQH->isSelected());

    // Refine not open yet: the strengthen tab stays selected.
    tables.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10011,10\n10012,10\n10039,40\n");
    // The reset follows the rewrite so that the next tap is judged by the new levels, of which
    // only 10039's 40 is above the hero's 30.
    DataManager::getInstance()->resetAll();
    tapOn(layer->getUI().pCheckBoxCL);
    EXPECT_EQ(layer->getOpType(), SMITHY_OP_TYPE_JJ);
    EXPECT_TRUE(layer->getUI().pCheckBoxQH->isSelected());
    EXPECT_FALSE(layer->getUI().pCheckBoxCL->isSelected());
}

TEST_F(LayerSmithyTest, TheRedDotStandsTenFurtherLeftOnAnUnselectedTab) {
    auto* box = engine::ui::CheckBox::create();
    box->setContentSize(engine::Size(120, 60));
    box->setSelected(true);
    LayerSmithy::showPageReddot(box, true);
    const engine::Node* dot = box->getChildByName("img_flag_red_dot");
    ASSERT_NE(dot, nullptr);
    const engine::Vec2 selected = dot->getPosition();
    box->setSelected(false);
    LayerSmithy::showPageReddot(box, true);
    // Looked up again by name, so the check holds whether the second call moved the dot or put a
    // new one in its place.
    EXPECT_EQ(support::child(box, "img_flag_red_dot")->getPosition(), selected - engine::Vec2(10, 0));
    LayerSmithy::showPageReddot(box, false);
    EXPECT_EQ(box->getChildByName("img_flag_red_dot"), nullptr);
    // A null box must be accepted without a crash.
    LayerSmithy::showPageReddot(nullptr, true);
}

TEST_F(LayerSmithyTest, QualityColoursAndAttributeIcons) {
    EXPECT_EQ(LayerSmithy::getEquipQuaColor(2), engine::Color3B(69, 225, 109));
    EXPECT_EQ(LayerSmithy::getEquipQuaColor(6), engine::Color3B(255, 40, 35));
    // Qualities 0 and 7 have no colour of their own and fall back to white.
    EXPECT_EQ(LayerSmithy::getEquipQuaColor(0), engine::Color3B(255, 255, 255));
    EXPECT_EQ(LayerSmithy::getEquipQuaColor(7), engine::Color3B(255, 255, 255));
    LayerSmithy* layer = open(100, EQUIP_ITEM_TYPE_WEAPON);
    // Hero 7 attacks with magic (type 2 in the hero's record is read as the attack type).
    EXPECT_EQ(layer->getAttrIcon(SMITHY_EQU_ATTR_TYPE_HP_COE), "Image/Icon/global/img_xueliang.png");
    EXPECT_EQ(layer->getAttrIcon(SMITHY_EQU_ATTR_TYPE_MISS), "Image/Icon/global/img_shuxing_shanbi.png");
    EXPECT_EQ(layer->getAttrIcon(SMITHY_EQU_ATTR_TYPE_COUNT), "");
}

}  // namespace
