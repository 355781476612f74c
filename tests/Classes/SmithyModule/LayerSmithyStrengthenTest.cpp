/*
 * Checks the smithy's strengthen page in its two forms: weapons paid for with coin and the horse
 * raised with materials placed in slots. The tests compare labels, bars and slots with the model's
 * own figures, then tap and follow requests, effects and rebuilds. Materials handed to the page
 * are placed on the next frame, so a frame is run before the slots are read. Slots are replaced
 * when the page is rebuilt, so the tests read the list afresh and tag a slot to tell an old one
 * from a new one.
 */
#include "Classes/SmithyModule/SmithyScreen.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "SmithyModule/Screens/MaterialHeader.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

class LayerSmithyStrengthenTest : public SmithyScreenTest {
protected:
    // A missing label gives "?" and so fails the comparison with a readable value, where a null
    // pointer would end the test run.
    static std::string text(engine::Node* root, const char* name) {
        auto* label = find<engine::ui::Text>(root, name);
        return label != nullptr ? label->getString() : "?";
    }
    // Asks the model for the same item that the page shows, so a test can use the real price or
    // number of attributes without repeating table values.
    static tagQH_Param preview(int id) {
        tagQH_Param param;
        SmithyModel::getInstance()->getQHParam(id, param);
        return param;
    }
    // Builds what the material picker would hand over. The item must be held already, since its
    // template decides the value: 60 for 6101 and 30 otherwise. The index tells units of one stack
    // apart.
    static tagSelectedMaterialParam unit(int itemId, int index) {
        const tagTOOL_INFO* item = ToolModel::getInstance()->GetToolInfo(itemId);
        return {item, item->templateId == 6101 ? 60 : 30, index};
    }
    // Empty slots stay in the list, so its size says nothing about how many materials are placed.
    static int filled(LayerSmithy* layer) {
        int count = 0;
        for (const MaterialHeader* slot : layer->getMaterialHeaders()) count += slot->isEmpty() ? 0 : 1;
        return count;
    }
    // Six material units in all: four of 6101 worth 60 each and two of 6102 worth 30 each, two
    // more than the page places.
    void holdMaterials() {
        SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 10), SmithyTables::item(102, 7002, 1, 7, 10),
                            SmithyTables::item(103, 7101, 1, 7, 3), SmithyTables::item(300, 6101, 4),
                            SmithyTables::item(301, 6102, 2)});
    }
};

TEST_F(LayerSmithyStrengthenTest, ThePageShowsLevelsAndThePriceRedOnlyAboveTheCoin) {
    const int cost = preview(100).nCost;
    ASSERT_GT(cost, 0);
    // Exactly the price counts as enough and stays white; one coin less, set further down, turns
    // it red.
    MainModel::getInstance()->getMainParam()->coin = cost;
    LayerSmithy* layer = open(100, EQUIP_ITEM_TYPE_WEAPON);
    const UI_Smithy_QH& qh = layer->getUI().qh;
    EXPECT_EQ(text(layer, "Lab_Lv_Pre"), "10");
    EXPECT_EQ(text(layer, "Lab_Lv_Dst"), "11");
    EXPECT_TRUE(qh.pImgArrow->isVisible());
    EXPECT_EQ(text(layer, "Lab_MAXLV"), "(Top 20)");
    EXPECT_EQ(text(layer, "Lab_Attr_1"), "HP");
    EXPECT_EQ(qh.pLabX1Cost->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_TRUE(qh.pPnlQHCostNormal->isVisible());
    EXPECT_FALSE(qh.pPnlQHCostHorseBook->isVisible());
    ASSERT_NE(qh.pPnlQH->getChildByName("tag_QH_Equ_Icon"), nullptr);
    EXPECT_EQ(support::child(qh.pPnlQH, "tag_QH_Equ_Icon")->getPosition(), engine::Vec2(113, 535));
    MainModel::getInstance()->getMainParam()->coin = cost - 1;
    layer->updateOpPanel(true);
    EXPECT_EQ(qh.pLabX1Cost->getColor(), engine::Color3B(245, 32, 32));
}

TEST_F(LayerSmithyStrengthenTest, AtTheTopLevelTheNextLevelHidesAndTheFinalMarkShowsOnce) {
    // Level 20 is the top named by the "(Top 20)" label, so there is no next level to show.
    SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 20)});
    LayerSmithy* layer = open(100, EQUIP_ITEM_TYPE_WEAPON);
    const UI_Smithy_QH& qh = layer->getUI().qh;
    // The page is built again on purpose: the final mark must be replaced or kept, not added once
    // more.
    layer->updateOpPanel(true);
    EXPECT_FALSE(qh.pLabLvDst->isVisible());
    EXPECT_FALSE(qh.pImgArrow->isVisible());
    int finals = 0;
    for (const engine::Node* child : qh.pPnlQH->getChildren()) finals += child->getName() == "img_qh_final" ? 1 : 0;
    EXPECT_EQ(finals, 1);
    EXPECT_FALSE(qh.pBtnQH1->isVisible());
    EXPECT_TRUE(find(qh.pPnlQHCostNormal, "Image_xian2")->isVisible());
}

TEST_F(LayerSmithyStrengthenTest, SixMaterialsPlaceTheFourCheapestAndThePreviewBlinksPastTheLevel) {
    holdMaterials();
    LayerSmithy* layer = open(103, EQUIP_ITEM_TYPE_HORSE);
    const UI_Smithy_QH& qh = layer->getUI().qh;
    EXPECT_TRUE(qh.pPnlQHCostHorseBook->isVisible());
    EXPECT_EQ(text(layer, "Lab_Exp"), "0/100");
    // Six units are offered in mixed order. The page sorts them by value and places 30, 30, 60 and
    // 60, which makes 180 against the 100 needed; the last two units of 60 are left out.
    layer->addMaterialPageCallback({unit(300, 2), unit(301, 0), unit(300, 3), unit(300, 4), unit(301, 1), unit(300, 5)},
                                   false);
    // The call only notes the materials. They appear in the slots on the next frame, so none is
    // filled yet.
    EXPECT_EQ(filled(layer), 0);
    frames(1);
    ASSERT_EQ(filled(layer), 4);
    EXPECT_EQ(layer->getMaterialHeaders()[0]->getParam()->nValue, 30);
    EXPECT_EQ(layer->getMaterialHeaders()[1]->getParam()->nValue, 30);
    EXPECT_EQ(layer->getMaterialHeaders()[2]->getParam()->nValue, 60);
    EXPECT_EQ(text(layer, "Lab_Exp"), "180/100");
    EXPECT_EQ(layer->getQHExpPreview(), 180);
    // The label may pass the limit but the bar may not: 180 of 100 still gives 100 percent. The
    // blink runs as an action on the bar, so a running action shows that it is blinking.
    EXPECT_FLOAT_EQ(qh.pProgressBarExpPreview->getPercent(), 100);
    EXPECT_GT(qh.pProgressBarExpPreview->getNumberOfRunningActions(), 0u);

    // Removing each unit must undo the preview within the same call, with no frame in between:
    // blink stopped, bar at zero, label back to the stored experience.
    for (MaterialHeader* slot : layer->getMaterialHeaders()) slot->removeMaterial();
    EXPECT_EQ(qh.pProgressBarExpPreview->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(qh.pProgressBarExpPreview->getPercent(), 0);
    EXPECT_EQ(text(layer, "Lab_Exp"), "0/100");
}

TEST_F(LayerSmithyStrengthenTest, ALevelWithoutItsExperienceRowShowsFullBars) {
    // One level above the horse used elsewhere. With no row there is nothing to divide the
    // experience by, and both bars are simply full.
    SmithyTables::hold({SmithyTables::item(103, 7101, 1, 7, 4)});
    LayerSmithy* layer = open(103, EQUIP_ITEM_TYPE_HORSE);
    EXPECT_FLOAT_EQ(layer->getUI().qh.pProgressBarExp->getPercent(), 100);
    EXPECT_FLOAT_EQ(layer->getUI().qh.pProgressBarExpPreview->getPercent(), 100);
}

TEST_F(LayerSmithyStrengthenTest, AutoFillTakesTheCheapestUnitsNotPlacedNumberedAsThePickerNumbersThem) {
    holdMaterials();
    LayerSmithy* layer = open(103, EQUIP_ITEM_TYPE_HORSE);
    // The unit numbered 0 is placed by hand, so the automatic fill has to skip it and may not
    // place it twice.
    layer->addMaterialPageCallback({unit(301, 0)}, false);
    frames(1);
    tapOn(layer->getUI().qh.pBtnQHAutoAdd);
    frames(1);
    ASSERT_EQ(filled(layer), 4);
    std::vector<int> indexes;
    for (const MaterialHeader* slot : layer->getMaterialHeaders()) indexes.push_back(slot->getParam()->nIndex);
    // Numbers run over all units from the cheapest up. After 0 come 1, the other unit of 6102, and
    // then 2 and 3 from the stack of 6101.
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(LayerSmithyStrengthenTest, AStrengthenWithCritPlaysTheHammerBadgeAndLabelsThenRebuildsOnce) {
    // The reply takes the sword from level 10 to 12 and sets prbFlag, the case in which the badge
    // plays along with the hammer.
    server.answer(12002, R"({"result":1,"data":{"coin":700,"prbFlag":1,"itemList":[)"
                         R"({"id":100,"templateId":7001,"stack":1,"advLvl":12,"stat":"U"}]}})");
    connect();
    LayerSmithy* layer = open(100, EQUIP_ITEM_TYPE_WEAPON);
    frames(25);
    const UI_Smithy_QH& qh = layer->getUI().qh;
    // Without attributes there would be no label lines, and the test would pass without covering
    // them.
    ASSERT_FALSE(preview(100).vecAttr.empty());
    tapOn(qh.pBtnQH1);
    ASSERT_TRUE(runUntil([&] { return qh.pPnlQH->getChildByName("Aniqianghua") != nullptr; }));
    EXPECT_EQ(support::bodiesOf(server, 12002),
              (std::vector<Json::Value>{support::parsed(R"({"autoflag":0,"itemId":100})")}));
    EXPECT_FALSE(qh.pBtnQH1->isEnabled());
    EXPECT_FALSE(qh.pBtnQHN->isEnabled());
    // Each slot seen is marked: a rebuilt one may take the freed one's address.
    ASSERT_FALSE(layer->getMaterialHeaders().empty());
    layer->getMaterialHeaders().front()->setTag(777);
    int rebuilds = 0;
    bool enabledAtEnd = false;
    // Runs far beyond the effect so that a late second rebuild is still caught. A front slot
    // without the tag means the page was rebuilt; it is tagged at once so that the same slot is
    // not counted again.
    for (int i = 0; i < 120; ++i) {
        frames(1);
        ASSERT_FALSE(layer->getMaterialHeaders().empty());
        MaterialHeader* slot = layer->getMaterialHeaders().front();
        if (slot->getTag() != 777) {
            ++rebuilds;
            slot->setTag(777);
        }
        // Sampled once, 31 frames in: both buttons must be usable by then, although the loop goes
        // on.
        if (i == 30) enabledAtEnd = qh.pBtnQH1->isEnabled() && qh.pBtnQHN->isEnabled();
    }
    EXPECT_TRUE(enabledAtEnd);
    EXPECT_EQ(qh.pPnlQH->getChildByName("Aniqianghua"), nullptr);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(text(layer, "Lab_Lv_Pre"), "12");
}

TEST_F(LayerSmithyStrengthenTest, RefusalsTipOrOfferCoinAndARefusedReplyUnlocksTheSlots) {
    // The refusal is sent by hand once the slots were seen locked: a quick reply could
    // otherwise land within the tap's frame.
    server.silence(12003);
    connect();
    holdMaterials();
    MainModel::getInstance()->getMainParam()->coin = 0;
    LayerSmithy* layer = open(100, EQUIP_ITEM_TYPE_WEAPON);
    tapOn(layer->getUI().qh.pBtnQH1);
    // With no coin the page gives no tip but an offer to buy, and that layer is a child of the
    // running scene, not of the smithy layer.
    EXPECT_EQ(support::takeTip(), "");
    bool offered = false;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
        offered = offered || dynamic_cast<LayerCommonBuy*>(child) != nullptr;
    }
    EXPECT_TRUE(offered);

    layer = open(103, EQUIP_ITEM_TYPE_HORSE);
    tapOn(layer->getUI().qh.pBtnQHHorseBook);
    // The horse has no material placed yet, so this tap ends in a tip. The same tap after a unit
    // is placed sends the request.
    EXPECT_EQ(support::takeTip(), "Put materials in");
    layer->addMaterialPageCallback({unit(301, 0)}, false);
    frames(1);
    tapOn(layer->getUI().qh.pBtnQHHorseBook);
    // Read afresh each time and marked: a rebuilt slot may take the freed one's address.
    const auto slotOpen = [&] {
        const std::vector<MaterialHeader*>& slots = layer->getMaterialHeaders();
        return !slots.empty() && slots.front()->getCloseButton()->isTouchEnabled();
    };
    ASSERT_FALSE(layer->getMaterialHeaders().empty());
    layer->getMaterialHeaders().front()->setTag(777);
    // Checked before the request has arrived and again after it, so the lock comes from the tap
    // and lasts while no reply is there. Otherwise a unit could be taken out after being sent.
    EXPECT_FALSE(slotOpen());
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_FALSE(slotOpen());
    server.push(12003, R"({"result":0,"msg":"No"})");
    ASSERT_TRUE(runUntil(slotOpen));
    // A rebuild would also give open slots. The tag shows that the refusal merely unlocked the old
    // ones.
    EXPECT_EQ(layer->getMaterialHeaders().front()->getTag(), 777) << "the same slot, not a rebuilt one";
}

TEST_F(LayerSmithyStrengthenTest, AHorseResultWithoutALevelRebuildsAtOnce) {
    // The horse stays at level 3 and gains 40 experience, so there is a result to show but no
    // level to celebrate.
    server.answer(12003, R"({"result":1,"data":{"itemList":[)"
                         R"({"id":103,"templateId":7101,"stack":1,"advLvl":3,"exp":40,"stat":"U"}]}})");
    connect();
    holdMaterials();
    LayerSmithy* layer = open(103, EQUIP_ITEM_TYPE_HORSE);
    layer->addMaterialPageCallback({unit(301, 0)}, false);
    frames(1);
    // Marked: a rebuilt slot may take the freed one's address.
    ASSERT_FALSE(layer->getMaterialHeaders().empty());
    layer->getMaterialHeaders().front()->setTag(777);
    tapOn(layer->getUI().qh.pBtnQHHorseBook);
    ASSERT_TRUE(runUntil([&] {
        const std::vector<MaterialHeader*>& slots = layer->getMaterialHeaders();
        return !slots.empty() && slots.front()->getTag() != 777;
    }));
    // The new slots start empty, and the hammer node is absent because no level was gained.
    EXPECT_EQ(filled(layer), 0);
    EXPECT_EQ(layer->getUI().qh.pPnlQH->getChildByName("Aniqianghua"), nullptr);
}

}  // namespace

namespace {

// Each run counts its own labels under its own key: two runs close together show every
// line twice, and each run's refresh comes after its own labels.
TEST_F(LayerSmithyStrengthenTest, OverlappingRunsEachShowAllTheirLabels) {
    LayerSmithy* layer = open(100, EQUIP_ITEM_TYPE_WEAPON);
    frames(25);
    // One label is shown per attribute line, so two runs should give twice this number; with three
    // lines, for example, six labels.
    const size_t lines = preview(100).vecAttr.size();
    std::set<const engine::Node*> labels;
    auto watch = [&](int count) {
        for (int i = 0; i < count; ++i) {
            frames(1);
            for (const engine::Node* child : layer->getUI().qh.pPnlQH->getChildren()) {
                // The labels are recognised by their content size of 200 by 50. One that stays for
                // many frames is met many times, and the set keeps it once.
                if (child->getContentSize() == engine::Size(200, 50)) labels.insert(child);
            }
        }
    };
    layer->playQHAnimation(1, false);
    // Five frames are too few for the first run to end, so the second one starts while it is still
    // going. A count shared by both would let one run use up the other's lines.
    watch(5);
    layer->playQHAnimation(1, false);
    watch(150);
    EXPECT_EQ(labels.size(), 2 * lines);
}

}  // namespace
