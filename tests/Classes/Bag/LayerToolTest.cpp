#include "BagScreen.h"

#include "MainModule/Screens/MainCityScene.h"
#include "Widget/CustomScrollBar.h"
#include "engine/ui/Layout.h"
#include "support/Found.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The bag's grid and tabs. The player holds 25 potions (stacks of 10), 30 fragments, 5
// ore, 2 elixirs, a chest, a sword (equipment) and an item the table does not know.
class LayerToolTest : public BagScreen {
protected:
    LayerToolTest() {
        BagTables::hold({BagTables::item(10, BagTables::kPotion, 25), BagTables::item(11, BagTables::kChip, 30),
                         BagTables::item(12, BagTables::kOre, 5), BagTables::item(13, BagTables::kElixir, 2),
                         BagTables::item(14, BagTables::kChest, 1), BagTables::item(15, BagTables::kSword, 1),
                         BagTables::item(16, 9999, 3)});
    }

    // Each shown icon as "instance:index:count" in the cell its position gives, so a cell
    // left empty shows as "-", two icons in one cell as "a&b" and an icon off the grid as "off".
    static std::vector<std::string> grid(const LayerTool* bag) {
        const float height = bag->getUi().scrollTool->getInnerContainerSize().height;
        std::vector<std::string> cells;
        std::vector<std::string> off;
        for (const UIToolHeader* icon : shownIcons(bag)) {
            const std::string shown = std::to_string(icon->getTag()) + ":" +
                                      std::to_string(icon->getToolDisIndex()) + ":" + std::to_string(icon->getNum());
            const long column = std::lround((icon->getPositionX() - 57.2f) / 104.4f);
            const long row = std::lround((height - 52.2f - icon->getPositionY()) / 109.4f);
            if (column < 0 || column > 3 || row < 0) {
                off.push_back("off");
                continue;
            }
            const size_t cell = static_cast<size_t>(row * 4 + column);
            if (cells.size() <= cell) cells.resize(cell + 1, "-");
            cells[cell] = cells[cell] == "-" ? shown : cells[cell] + "&" + shown;
        }
        cells.insert(cells.end(), off.begin(), off.end());
        return cells;
    }
};

TEST_F(LayerToolTest, AllTabLaysStacksOutInConsecutiveCells) {
    LayerTool* bag = open();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->getCurrentTab(), TOOL_TYPE_ALL);
    // Consumables by quality, then fragments, then materials; equipment and unknown items left out.
    // The 30 fragments fill three stacks exactly and the ore takes the very next cell.
    EXPECT_EQ(grid(bag), (std::vector<std::string>{"14:0:1", "13:0:2", "10:0:10", "10:1:10", "10:2:5", "11:0:10",
                                                   "11:1:10", "11:2:10", "12:0:5"}));
    engine::ui::ScrollView* cells = bag->getUi().scrollTool;
    const float height = cells->getInnerContainerSize().height;
    EXPECT_FLOAT_EQ(height, 328.2f);
    const UIToolHeader* fifth = bag->getToolIcon(10, 2);
    EXPECT_FLOAT_EQ(fifth->getPositionX(), 57.2f);
    EXPECT_FLOAT_EQ(fifth->getPositionY(), height - 161.6f);
    EXPECT_FLOAT_EQ(fifth->getScale(), 0.87f);
    // The grid knows an icon by the held item, the icon its marks by the item's row.
    EXPECT_EQ(fifth->getToolId(), BagTables::kPotion);
    // The first item is selected and its detail shown.
    EXPECT_EQ(bag->getSelectedId(), 14);
    EXPECT_TRUE(bag->getSelectedIcon()->isSelected());
    EXPECT_TRUE(bag->getUi().pnlItem->isVisible());
    EXPECT_EQ(bag->getUi().consume.labName->getString(), "Chest");
    EXPECT_EQ(bag->getUi().consume.labNum->getString(), "拥有1个");
}

// The consumables fill eight cells, two full rows, on a grid lower than that: the inner
// container is exactly two rows high (the ore of another tab takes no cell).
TEST_F(LayerToolTest, EightCellsMakeTwoRows) {
    BagTables::hold({BagTables::item(10, BagTables::kPotion, 60), BagTables::item(13, BagTables::kElixir, 2),
                     BagTables::item(14, BagTables::kChest, 1), BagTables::item(12, BagTables::kOre, 5)});
    LayerTool* bag = open();
    engine::ui::ScrollView* cells = bag->getUi().scrollTool;
    cells->setContentSize(engine::Size(cells->getContentSize().width, 200));
    tapOn(bag->getUi().cbItem);
    ASSERT_EQ(shownIcons(bag).size(), 8u);
    EXPECT_FLOAT_EQ(cells->getInnerContainerSize().height, 218.8f);
}

TEST_F(LayerToolTest, TabsListTheirLocationsAndReuseIcons) {
    LayerTool* bag = open();
    const size_t made = bag->getGridIcons().size();
    struct Case {
        const char* name;
        engine::ui::CheckBox* box;
        TOOL_TYPE tab;
        std::vector<std::string> shown;
        int selected;
    };
    const UI_TOOL& ui = bag->getUi();
    const Case cases[] = {
        {"fragments", ui.cbPatch, TOOL_TYPE_HERO_CHIP, {"11:0:10", "11:1:10", "11:2:10"}, 11},
        {"materials", ui.cbEqu, TOOL_TYPE_MATERIAL, {"12:0:5"}, 12},
        {"consumables", ui.cbItem, TOOL_TYPE_CONSUME, {"14:0:1", "13:0:2", "10:0:10", "10:1:10", "10:2:5"}, 14},
        {"all again",
         ui.cbAll,
         TOOL_TYPE_ALL,
         {"14:0:1", "13:0:2", "10:0:10", "10:1:10", "10:2:5", "11:0:10", "11:1:10", "11:2:10", "12:0:5"},
         14},
    };
    const char* const stems[] = {"btn_fenye_quanbu", "btn_fenye_suipian", "btn_cailiao", "btn_fenye_xiaohaopin"};
    engine::ui::CheckBox* const boxes[] = {ui.cbAll, ui.cbPatch, ui.cbEqu, ui.cbItem};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tapOn(c.box);
        EXPECT_EQ(bag->getCurrentTab(), c.tab);
        EXPECT_EQ(grid(bag), c.shown);
        EXPECT_EQ(bag->getSelectedId(), c.selected);
        // The current tab shows by its pictures; no box stays checked.
        for (size_t i = 0; i < std::size(boxes); ++i) {
            const std::string suffix = boxes[i] == c.box ? "_1.png" : "_2.png";
            EXPECT_EQ(boxes[i]->getBackGroundTextureName(), std::string("Image/UIbeibao/") + stems[i] + suffix);
            EXPECT_FALSE(boxes[i]->isSelected());
        }
    }
    EXPECT_EQ(bag->getGridIcons().size(), made);
}

TEST_F(LayerToolTest, CurrentTabPressedAgainKeepsTheSelection) {
    LayerTool* bag = open();
    tapOn(bag->getToolIcon(11, 1));
    EXPECT_EQ(bag->getSelectedId(), 11);
    EXPECT_EQ(bag->getUi().consume.labNum->getString(), "拥有10个");
    tapOn(bag->getUi().cbAll);
    EXPECT_EQ(bag->getSelectedId(), 11);
    EXPECT_TRUE(bag->getToolIcon(11, 1)->isSelected());
    EXPECT_FALSE(bag->getToolIcon(14, 0)->isSelected());
}

TEST_F(LayerToolTest, EmptyBagAndEmptyTab) {
    BagTables::hold({BagTables::item(12, BagTables::kOre, 5)});
    LayerTool* bag = open();
    tapOn(bag->getUi().cbPatch);
    EXPECT_TRUE(shownIcons(bag).empty());
    EXPECT_FLOAT_EQ(bag->getUi().scrollTool->getInnerContainerSize().height, 300.0f);
    EXPECT_FLOAT_EQ(bag->getUi().scrollBar->getThumbLength(), 290.0f);
    // The ore's detail leaves with the tab switch.
    advance(1.0f);
    EXPECT_FALSE(bag->getUi().pnlItem->isVisible());

    BagTables::hold({});
    LayerTool* empty = open();
    EXPECT_EQ(empty->getCurrentTab(), 0);
    EXPECT_EQ(empty->getUi().cbAll->getBackGroundTextureName(), "Image/UIbeibao/btn_fenye_quanbu_1.png");
    tapOn(empty->getUi().cbAll);
    EXPECT_EQ(empty->getCurrentTab(), TOOL_TYPE_ALL);
    EXPECT_TRUE(empty->getGridIcons().empty());
}

TEST_F(LayerToolTest, ScrollingMovesTheBarOnlyForATallList) {
    for (const char* part : {"huatiao2_1", "huatiao2_2", "huatiao1_1", "huatiao1_2"}) {
        picture(std::string("Image/UIFormation/ScrollViewBar/img_tanchukuang2_") + part + ".png", 18, 9);
    }
    struct Case {
        const char* name;
        bool tall;
    };
    for (const Case& c : {Case{"nine cells, taller than the grid", true}, Case{"one cell", false}}) {
        SCOPED_TRACE(c.name);
        if (!c.tall) BagTables::hold({BagTables::item(12, BagTables::kOre, 5)});
        LayerTool* bag = open();
        const engine::Node* thumb = bag->getUi().scrollBar->getUi().thumbMiddle;
        ASSERT_NE(thumb, nullptr);
        const float top = thumb->getPositionY();
        engine::ui::ScrollView* cells = bag->getUi().scrollTool;
        const engine::Vec2 start = cells->convertToWorldSpace(engine::Vec2(400, 150));
        engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
        input->injectTouchBegan(0, start);
        frame();
        input->injectTouchMoved(0, start + engine::Vec2(0, 60));
        frame();
        input->injectTouchEnded(0, start + engine::Vec2(0, 60));
        advance(0.5f);
        if (c.tall) {
            EXPECT_LT(thumb->getPositionY(), top);
        } else {
            EXPECT_FLOAT_EQ(thumb->getPositionY(), top);
        }
    }
}

TEST_F(LayerToolTest, BackLeadsToTheMainCity) {
    open();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    auto* back = support::widget<engine::ui::Button>(running, "back");
    ASSERT_NE(back, nullptr);
    tapOn(back);
    frame();
    EXPECT_NE(dynamic_cast<MainCityScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

}  // namespace
