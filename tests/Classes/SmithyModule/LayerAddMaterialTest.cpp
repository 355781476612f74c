/*
 * Opens the material picker over a fixed stock, works its cells with injected touches and reads
 * back the ticks, the experience labels and the chosen units. A cell stands for a single unit and
 * not for a stack, and two cells share a table row, so tests find a cell by its row and its slot.
 * The picker reports through the callback given at its creation, and the fixture stores what
 * arrives in handed and replaced.
 */
#include "Classes/SmithyModule/SmithyScreen.h"
#include "SmithyModule/Screens/LayerAddMaterial.h"
#include "engine/ext/TableView.h"
#include "engine/ext/TableViewCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"
#include "support/Popups.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The picker for the war-horse 103 over three oats and two hay: hay (quality 1) first.
class LayerAddMaterialTest : public SmithyScreenTest {
protected:
    LayerAddMaterialTest() {
        // The horse is the piece being raised and takes no cell, which leaves the three oats and
        // two hay as the five units on offer.
        SmithyTables::hold({SmithyTables::item(103, 7101, 1, 7, 3), SmithyTables::item(300, 6101, 3),
                            SmithyTables::item(301, 6102, 2)});
        engine::Director::getInstance()->getRunningScene()->addChild(holder);
    }
    LayerAddMaterial* openPicker(const std::vector<tagSelectedMaterialParam>& current = {}) {
        LayerAddMaterial* picker = LayerAddMaterial::create(
            103,
            [this](const std::vector<tagSelectedMaterialParam>& chosen, bool replace) {
                // Appended and not overwritten, so a test can tell one hand-over from a repeated
                // one.
                handed.push_back(chosen);
                replaced = replace;
            },
            current);
        EXPECT_NE(picker, nullptr);
        holder->addChild(picker);
        frame();
        return picker;
    }
    static MaterialNode* node(LayerAddMaterial* picker, int row, int j) {
        // The way down is row cell, fixed panel, then slot. A row without a cell gives null and
        // not a crash, so tests check the result before they use it where that matters.
        engine::ext::TableViewCell* cell = picker->getUI().pTableView->cellAtIndex(row);
        engine::Node* panel = cell != nullptr ? cell->getChildByName("pnl_fixed_name") : nullptr;
        return panel != nullptr
                   ? dynamic_cast<MaterialNode*>(panel->getChildByName("material_fixed_idex_" + std::to_string(j)))
                   : nullptr;
    }
    static bool ticked(MaterialNode* cell) { return cell->getUI().pCheckBoxSelect->isSelected(); }
    void tapCell(MaterialNode* cell) { tapOn(cell->getUI().pBtnRes); }

    engine::Node* holder = engine::Node::create();
    std::vector<std::vector<tagSelectedMaterialParam>> handed;
    bool replaced = false;
};

TEST_F(LayerAddMaterialTest, FiveUnitsFillThreeRowsAndTheLastRowsSecondSlotIsHidden) {
    LayerAddMaterial* picker = openPicker();
    // Five units at two to a row need three rows. The sixth slot still exists as a node and is
    // hidden, since it has no unit to show.
    EXPECT_EQ(picker->numberOfCellsInTableView(picker->getUI().pTableView), 3);
    ASSERT_NE(node(picker, 2, 1), nullptr);
    EXPECT_FALSE(node(picker, 2, 1)->isVisible());
    EXPECT_EQ(node(picker, 0, 0)->getParam().strName, "Hay");
    // The index counts units within one stack, so the second hay has index 1 while sharing its
    // template with the first.
    EXPECT_EQ(node(picker, 0, 1)->getParam().materialParam.nIndex, 1);
    EXPECT_EQ(node(picker, 1, 0)->getParam().strName, "Oats");
    EXPECT_EQ(node(picker, 1, 0)->getParam().nValue, 60);
    EXPECT_EQ(picker->getUI().pLabExp->getString(), "0");
    EXPECT_EQ(picker->getUI().pLabNeedExp->getString(), "100");
}

TEST_F(LayerAddMaterialTest, UnitsOfOneTemplateTickApartAndAFifthIsRefused) {
    LayerAddMaterial* picker = openPicker();
    tapCell(node(picker, 0, 0));
    EXPECT_TRUE(ticked(node(picker, 0, 0)));
    EXPECT_FALSE(ticked(node(picker, 0, 1)));
    for (const auto& [row, j] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {1, 1}}) tapCell(node(picker, row, j));
    // Two hay at 30 and two oats at 60 make 180.
    EXPECT_EQ(picker->getUI().pLabExp->getString(), "180");
    // Four units are ticked by now, so this tap has to leave both the tick and the choice alone.
    tapCell(node(picker, 2, 0));
    EXPECT_EQ(support::takeTip(), "Four at most");
    EXPECT_FALSE(ticked(node(picker, 2, 0)));
    // Unticking removes only the unit of that index.
    tapCell(node(picker, 0, 1));
    ASSERT_EQ(picker->getSelected().size(), 3u);
    // The hay of index 1 is gone and the one of index 0 stays, which takes 30 off the 180.
    EXPECT_EQ(picker->getSelected()[0].nIndex, 0);
    EXPECT_EQ(picker->getUI().pLabExp->getString(), "150");
}

TEST_F(LayerAddMaterialTest, ADragStepOverTenPointsOrAPressNearTheFrameEdgeTicksNothing) {
    LayerAddMaterial* picker = openPicker();
    engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
    const engine::Vec2 at = centre(node(picker, 0, 0)->getUI().pBtnRes);
    touches->injectTouchBegan(0, at);
    // A single step of 11 points is over the limit of ten, so the release no longer counts as a
    // tap.
    touches->injectTouchMoved(0, at + engine::Vec2(0, 11));
    touches->injectTouchEnded(0, at + engine::Vec2(0, 11));
    frame();
    EXPECT_FALSE(ticked(node(picker, 0, 0)));
    // Small steps still tick.
    touches->injectTouchBegan(0, at);
    // The moves reach 1.25, 2.5, 3.75 and 5 points from the start, so each step is far below the
    // limit.
    for (int i = 1; i <= 4; ++i) touches->injectTouchMoved(0, at + engine::Vec2(0, 5.0f * static_cast<float>(i) / 4));
    touches->injectTouchEnded(0, at);
    frame();
    EXPECT_TRUE(ticked(node(picker, 0, 0)));
    // 37 points inside the frame's left edge, yet on the cell's button.
    tapCell(node(picker, 0, 0));
    // The cell must be unticked at this point: a press that wrongly counted would untick a ticked
    // cell, and the last check would then pass by mistake.
    ASSERT_FALSE(ticked(node(picker, 0, 0)));
    engine::ui::Button* button = node(picker, 0, 0)->getUI().pBtnRes;
    const engine::Vec2 edge = find(picker, "Img_Res_Bg_1")->convertToWorldSpace(engine::Vec2(37, 0));
    const engine::Vec2 press(edge.x, centre(button).y);
    // Shows that the press is not left of the button, so the refusal comes from the frame's margin
    // and not from a miss.
    ASSERT_GE(button->convertToNodeSpace(press).x, 0);
    engine::tap(press);
    frame();
    EXPECT_FALSE(ticked(node(picker, 0, 0)));
}

TEST_F(LayerAddMaterialTest, EitherButtonHandsTheChoiceOverAndThePickerGoesNextFrame) {
    const tagTOOL_INFO* hay = ToolModel::getInstance()->GetToolInfo(301);
    // A choice made earlier is passed in with its value of 30 and index 0, and the picker opens
    // with that unit ticked and counted.
    LayerAddMaterial* picker = openPicker({{hay, 30, 0}});
    EXPECT_TRUE(ticked(node(picker, 0, 0)));
    EXPECT_EQ(picker->getUI().pLabExp->getString(), "30");
    // The close button hands over the choice as well, with replace set, so closing does not
    // discard it.
    tapOn(picker->getUI().pBtnClose);
    frames(1);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_TRUE(replaced);
    EXPECT_EQ(handed[0].size(), 1u);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

}  // namespace
