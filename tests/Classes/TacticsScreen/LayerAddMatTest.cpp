/*
 * Drives the material picker with injected touches: a slot tap on a loaded tactics screen opens
 * it, touches tick and untick units in its two-column grid, and closing it redraws the slots.
 * Picker and screen work on one list of selected ids, `selMaterialIds()`, so the tests read the
 * outcome from the screen. A unit is one owned piece, numbered from 0 across the cells: unit 4 is
 * the left button of cell 2. `picker()` searches the children of `screen`, so that pointer must be
 * set before it is called. The scroll bar test alone builds its own picker with its own list.
 */
#include "Classes/TacticsScreen/TacticsScreenWorld.h"
#include "GuideModule/GuideManager.h"
#include "Tactics/Screens/LayerAddMat.h"
#include "Widget/CustomScrollBar.h"
#include "engine/EventDispatcher.h"
#include "engine/Scheduler.h"
#include "engine/ext/TableView.h"
#include "engine/ext/TableViewCell.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "support/Found.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The material picker opened from the tactics screen's first item slot, driven by touches
// injected at the grid buttons. Units of 3001 give 40 experience, units of 3002 60; the
// front row stands at 50 of 100.
class LayerAddMatTest : public TacticsScreenWorld {
protected:
    // The screen loaded from `reply`, the items held, the picker opened on the front row.
    LayerAddMat* openPicker(std::initializer_list<Json::Value> items, const std::string& reply = kList) {
        // The screen comes first, because `tap` and `picker()` need it, and the items are held
        // before the tap, because without a row material the slot opens no picker.
        screen = openLoaded(reply);
        holdItems(items);
        tap(screen, BTN_ITEM1);
        return picker();
    }
    LayerAddMat* picker() const {
        // Only direct children of the screen are searched; null means that no picker is open.
        for (engine::Node* child : screen->getChildren()) {
            if (auto* found = dynamic_cast<LayerAddMat*>(child)) return found;
        }
        return nullptr;
    }
    // The grid button of unit `unit`, null when its cell is not shown.
    static engine::ui::Button* unitButton(LayerAddMat* picker, int unit) {
        // The even unit is on the left: unit 3 gives cell 3 / 2 = 1 and, as 3 % 2 is 1, its
        // RIGHT_BTN.
        engine::ext::TableViewCell* cell = picker->tableView()->cellAtIndex(unit / 2);
        if (cell == nullptr) return nullptr;
        return engine::ui::Helper::seekChildByName<engine::ui::Button>(cell, unit % 2 == 0 ? "LEFT_BTN" : "RIGHT_BTN");
    }
    static engine::Vec2 middleOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // A touch at `at`, moved by `drag` in one step, released there.
    void touch(const engine::Vec2& at, const engine::Vec2& drag = engine::Vec2::ZERO) {
        // Goes through the dispatcher, unlike `tap`, so position and visibility decide who gets
        // the touch. A frame after each phase lets the screen act on it before the next phase
        // comes.
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        events->injectTouchBegan(0, at);
        frame();
        // Without a drag no move is sent at all, and the release falls on the starting point.
        if (drag != engine::Vec2::ZERO) {
            events->injectTouchMoved(0, at + drag);
            frame();
        }
        events->injectTouchEnded(0, at + drag);
        frame();
    }
    void touchUnit(LayerAddMat* picker, int unit) {
        engine::ui::Button* button = unitButton(picker, unit);
        // A fatal assertion in a helper leaves the helper only; the test goes on, and its later
        // checks miss the tick.
        ASSERT_NE(button, nullptr) << unit;
        touch(middleOf(button));
    }
    static std::vector<int> tickedUnits(LayerAddMat* picker) {
        std::vector<int> out;
        // Units whose cell is not on view are skipped, so the result equals the whole selection
        // only while the grid shows all ticked units.
        for (int unit = 0; unit < picker->totalCount(); ++unit) {
            engine::ui::Button* button = unitButton(picker, unit);
            if (button == nullptr) continue;
            const auto* box = support::widget<engine::ui::CheckBox>(button, "CheckBox");
            if (box != nullptr && box->isSelected()) out.push_back(unit);
        }
        return out;
    }
    static std::string childText(engine::Node* parent, const char* name) {
        return textOf(support::widget<engine::ui::Text>(parent, name));
    }

    // Set by `openPicker`, or by the test itself where the selection is filled before the picker
    // opens.
    LayerTactics* screen = nullptr;
};

// Three units of 3001 and two of 3002 make five, in (5 + 1) / 2 = 3 cells. The sixth button exists
// but has no unit, so it is hidden.
TEST_F(LayerAddMatTest, TheGridHoldsEveryOwnedUnitTwoToACellInPriceListOrder) {
    LayerAddMat* picker = openPicker({item(1, 3001, 3), item(2, 3002, 2)});
    ASSERT_NE(picker, nullptr);
    engine::ext::TableView* table = picker->tableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(picker->numberOfCellsInTableView(table), 3);
    EXPECT_EQ(picker->cellSizeForTable(table).width, 710.0f);
    EXPECT_EQ(picker->cellSizeForTable(table).height, 142.0f);
    const struct {
        int unit;
        bool shown;
        const char* id;
        const char* name;
        const char* exp;
        // The left button stands 2 points in, the right one at 355, half of the cell's width of
        // 710.
        float x;
    } cases[] = {
        {0, true, "3001", "Plate", "Exp: 40", 2}, {1, true, "3001", "Plate", "Exp: 40", 355},
        {2, true, "3001", "Plate", "Exp: 40", 2}, {3, true, "3002", "Rivet", "Exp: 60", 355},
        {4, true, "3002", "Rivet", "Exp: 60", 2}, {5, false, "", "", "", 355},
    };
    support::eachCase(cases, [&](const auto& c) {
        SCOPED_TRACE(c.unit);
        engine::ui::Button* button = unitButton(picker, c.unit);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), c.shown);
        EXPECT_EQ(button->getPosition().x, c.x);
        // Ends this case only, as the body is a lambda; the tag and texts of a hidden button are
        // left unchecked.
        if (!c.shown) return;
        EXPECT_EQ(button->getTag(), c.unit);
        EXPECT_EQ(childText(button, "MAT_ID"), c.id);
        EXPECT_EQ(childText(button, "Lab_name"), c.name);
        EXPECT_EQ(childText(button, "Lab_exp"), c.exp);
        engine::Node* icon = support::widget(button, "Pnl_icon");
        ASSERT_NE(icon, nullptr);
        ASSERT_EQ(icon->getChildrenCount(), 1u);
        EXPECT_NE(dynamic_cast<UIToolHeader*>(icon->getChildren().front()), nullptr);
    });
    // Nothing is ticked yet, so the gain label shows the 50 the front row already has, against a
    // need of 100.
    EXPECT_EQ(textOf(picker->ui().pLabNextExp), "100");
    EXPECT_EQ(textOf(picker->ui().pLabGetExp), "50");
    EXPECT_FALSE(picker->ui().pBtnTempProp->isVisible());
}

TEST_F(LayerAddMatTest, AFifthTickIsRefusedAndUntickingIsAlwaysAllowed) {
    LayerAddMat* picker = openPicker({item(1, 3001, 3), item(2, 3002, 2)});
    ASSERT_NE(picker, nullptr);
    // Each tick appends its id and adds its experience to the row's: 50 + 40 + 40 + 40 + 60 = 230.
    for (int unit : {0, 1, 2, 3}) touchUnit(picker, unit);
    EXPECT_EQ(screen->selMaterialIds(), (std::vector<int>{3001, 3001, 3001, 3002}));
    EXPECT_EQ(textOf(picker->ui().pLabGetExp), "230");
    EXPECT_EQ(takeTip(), "");

    // The refused touch changes nothing: no id, no tick, no experience. `takeTip` also removes the
    // message, so the empty tip at the end of the test speaks for the later touches alone.
    touchUnit(picker, 4);
    EXPECT_EQ(takeTip(), "Four at most");
    EXPECT_EQ(screen->selMaterialIds(), (std::vector<int>{3001, 3001, 3001, 3002}));
    EXPECT_EQ(tickedUnits(picker), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(textOf(picker->ui().pLabGetExp), "230");

    // Unticking takes the unit's 60 off, 230 - 60 = 170, and makes room; unit 4, of the same
    // material, then brings 230 back.
    touchUnit(picker, 3);
    EXPECT_EQ(screen->selMaterialIds(), (std::vector<int>{3001, 3001, 3001}));
    EXPECT_EQ(textOf(picker->ui().pLabGetExp), "170");
    touchUnit(picker, 4);
    EXPECT_EQ(tickedUnits(picker), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(textOf(picker->ui().pLabGetExp), "230");
    EXPECT_EQ(takeTip(), "");
}

// The table starts scrolling after 7 points; a tick is refused only after one move step
// above 10.
TEST_F(LayerAddMatTest, OnlyAMoveStepAboveTenPointsKeepsATouchFromTicking) {
    const struct {
        // Points moved upwards, or downwards when negative. The limit holds both ways, and 10
        // itself still ticks.
        float drag;
        bool ticks;
    } cases[] = {{8, true}, {10, true}, {11, false}, {-12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        LayerAddMat* picker = openPicker({item(1, 3001, 3)});
        ASSERT_NE(picker, nullptr);
        engine::ui::Button* button = unitButton(picker, 0);
        ASSERT_NE(button, nullptr);
        const engine::Vec2 at = middleOf(button);
        const float before = picker->tableView()->getContentOffset().y;
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        // Spelled out instead of calling `touch`, because the grid's offset has to be read between
        // the move and the release.
        events->injectTouchBegan(0, at);
        frame();
        events->injectTouchMoved(0, at + engine::Vec2(0, c.drag));
        frame();
        // The grid moves in all four cases, as even 8 is past its 7 points. Scrolling by itself
        // therefore does not stop the tick: at 8 and 10 the grid has moved and the unit is ticked
        // all the same.
        EXPECT_FLOAT_EQ(picker->tableView()->getContentOffset().y, before + c.drag) << "the grid follows the drag";
        events->injectTouchEnded(0, at + engine::Vec2(0, c.drag));
        frame();
        EXPECT_EQ(screen->selMaterialIds().size(), c.ticks ? 1u : 0u);
        screen->selMaterialIds().clear();
        picker->removeFromParent();
    }
}

// Five units leave the last cell's right button hidden, holding no unit; of seven, unit 6
// stands alone in cell 3, of which only 4 points show below cell 2.
TEST_F(LayerAddMatTest, AHiddenUnitOrOneOutsideTheGridsWindowTakesNoTouch) {
    const struct {
        // Units owned of 3001 and of 3002.
        int first, second;
        int unit;
        bool shown;
    } cases[] = {{3, 2, 5, false}, {4, 3, 6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        // Drops the items of the case before, so that the grid holds exactly `first + second`
        // units.
        ToolModel::destroyInstance();
        LayerAddMat* picker = openPicker({item(1, 3001, c.first), item(2, 3002, c.second)});
        ASSERT_NE(picker, nullptr);
        engine::ui::Button* button = unitButton(picker, c.unit);
        ASSERT_NE(button, nullptr);
        // Being visible is not enough for unit 6. Three cells of 142 fill 426 of the window's 430
        // points, so the middle of a button in cell 3 lies below the window, and a touch there
        // must not reach it.
        EXPECT_EQ(button->isVisible(), c.shown);
        touch(middleOf(button));
        EXPECT_TRUE(screen->selMaterialIds().empty());
        EXPECT_TRUE(tickedUnits(picker).empty());
    }
}

TEST_F(LayerAddMatTest, ReopeningTicksTheUnitsOfTheSelectedIds) {
    LayerTactics* layer = openLoaded();
    holdItems({item(1, 3001, 3), item(2, 3002, 2)});
    // Filled before the picker opens, which is why `openPicker` is not used. The two 3001 tick the
    // first two units of that material, 0 and 1, and 3002 ticks its first, unit 3; the gain is 50
    // + 40 + 40 + 60 = 190.
    layer->selMaterialIds() = {3001, 3001, 3002};
    screen = layer;
    // The fourth slot opens the same picker; which slot was tapped does not limit what is ticked.
    tap(layer, BTN_ITEM1 + 3);
    LayerAddMat* shown = picker();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(tickedUnits(shown), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(textOf(shown->ui().pLabGetExp), "190");
    // Reused cells keep their marks: unit 3 is unticked by touch, then the grid is drawn again.
    touchUnit(shown, 3);
    shown->tableView()->reloadData();
    EXPECT_EQ(tickedUnits(shown), (std::vector<int>{0, 1}));
    EXPECT_EQ(layer->selMaterialIds(), (std::vector<int>{3001, 3001}));
}

// The grid follows the price list; with 3002 listed first its units come first, and the
// selected ids still tick their own material's units.
TEST_F(LayerAddMatTest, ReopeningTicksTheUnitsOfTheGridsOrderWhateverTheIds) {
    // Each entry of the list is an id and its price. The table is written before the two instances
    // are dropped, so that the ones made afterwards read 3002 ahead of 3001.
    tables.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10105,\"3002,20|3001,10\"\n10094,3100\n");
    DataManager::destroyInstance();
    ModelTactics::destroyInstance();
    LayerTactics* layer = openLoaded();
    holdItems({item(1, 3001, 3), item(2, 3002, 2)});
    layer->selMaterialIds() = {3001, 3002};
    screen = layer;
    tap(layer, BTN_ITEM1);
    LayerAddMat* shown = picker();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(childText(unitButton(shown, 0), "MAT_ID"), "3002");
    // Units 0 and 1 are now 3002, and 2 to 4 are 3001. The selected ids tick the first unit of
    // each material, and unticking unit 2 has to take out 3001, whatever its place in the list.
    EXPECT_EQ(tickedUnits(shown), (std::vector<int>{0, 2}));
    touchUnit(shown, 2);
    EXPECT_EQ(layer->selMaterialIds(), (std::vector<int>{3002}));
}

TEST_F(LayerAddMatTest, AtTheTopLevelTheNeedShowsItsTextAndTheGainCountsTheUnitsOnly) {
    // The front row at 103, its last level, with 30 experience on it.
    const std::string top = R"({"result":1,"data":{"matrix":{"matrixList":[],"matrixId":0,)"
                            R"("exp1":30,"exp2":0,"exp3":0,"row1Id":103,"row2Id":201,"row3Id":301}}})";
    LayerAddMat* picker = openPicker({item(1, 3001, 2)}, top);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(textOf(picker->ui().pLabNextExp), "Full");
    // The row's 30 is left out here, while below the top the label starts from the row's
    // experience. One unit of 3001 then shows just its own 40.
    EXPECT_EQ(textOf(picker->ui().pLabGetExp), "0");
    touchUnit(picker, 1);
    EXPECT_EQ(textOf(picker->ui().pLabGetExp), "40");
}

TEST_F(LayerAddMatTest, EitherButtonKeepsTheEditsAndTheSlotsAreRedrawnSorted) {
    // Neither button discards the ticks. Each pass loads a new screen, so the second starts with
    // an empty selection.
    for (const char* name : {"Btn_Sure", "Btn_Close"}) {
        SCOPED_TRACE(name);
        LayerAddMat* picker = openPicker({item(1, 3001, 3), item(2, 3002, 2)});
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled(GuideManager::kNextFrameKey,
                                                                                 GuideManager::getInstance()))
            << "the tutorial's step comes on the next frame";
        // Touched out of grid order, so the ids first stand in the order of the touches. Closing
        // sorts them to 3001, 3002, 3002, at a price of 10 + 20 + 20 = 50.
        for (int unit : {3, 0, 4}) touchUnit(picker, unit);
        EXPECT_EQ(screen->selMaterialIds(), (std::vector<int>{3002, 3001, 3002}));
        engine::ui::Button* button = name == std::string("Btn_Sure") ? picker->ui().pBtnSure : picker->ui().pBtnClose;
        ASSERT_NE(button, nullptr);
        touch(middleOf(button));
        frame();
        // `this->` is needed because the local `picker` hides the method. The local pointer may
        // dangle by now and is not used again.
        EXPECT_EQ(this->picker(), nullptr);
        EXPECT_EQ(slotIds(screen), (std::vector<int>{3001, 3002, 3002, 0}));
        EXPECT_EQ(textOf(screen->ui().m_pLabCoin), "50");
        EXPECT_EQ(screen->selMaterialIds(), (std::vector<int>{3001, 3002, 3002}));
    }
}

TEST_F(LayerAddMatTest, TheScrollBarFollowsTheGridAndStaysAtTheTopWhileItFits) {
    const struct {
        int units;
        // Window height over content height, at most 1. Twelve units make 6 cells of 142, or 852
        // points, against a window of 430; five units make 426 and fit.
        float thumbFraction;
    } cases[] = {{0, 1.0f}, {5, 1.0f}, {12, 430.0f / 852.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        // The picker is built directly, since with no unit owned a slot would not open it. It gets
        // a pointer to this vector, so it is taken off the scene before the vector ends with the
        // pass.
        std::vector<int> none;
        ToolModel::destroyInstance();
        holdItems({item(1, 3001, c.units)});
        openLoaded();
        LayerAddMat* picker = LayerAddMat::create(&none, ROW_TYPE_FRONT);
        ASSERT_NE(picker, nullptr);
        running()->addChild(picker);
        EXPECT_EQ(picker->numberOfCellsInTableView(picker->tableView()), (c.units + 1) / 2);
        CustomScrollBar* bar = picker->scrollBar();
        ASSERT_NE(bar, nullptr);
        const float track = bar->getContentSize().height;
        EXPECT_FLOAT_EQ(bar->getThumbLength(), track * c.thumbFraction);
        // To the bottom of the content, and a little past it.
        picker->tableView()->setContentOffset(engine::Vec2(0, 5));
        const float top = bar->getUi().thumbTop->getPosition().y;
        // With 0 units the content has no height, and a position worked out from it must still be
        // a number.
        ASSERT_FALSE(std::isnan(top));
        // When the content overflows, the thumb's lower end rests at the bottom of the track, even
        // with the offset 5 past the end. When it fits, the upper end stays at the top.
        if (c.thumbFraction < 1.0f) {
            EXPECT_FLOAT_EQ(bar->getUi().thumbBottom->getPosition().y, CustomScrollBar::kEndHeight);
        } else {
            EXPECT_FLOAT_EQ(top, track - CustomScrollBar::kEndHeight);
        }
        picker->removeFromParent();
    }
}

TEST_F(LayerAddMatTest, AnItemSlotOpensThePickerOnlyWhileARowMaterialIsOwned) {
    LayerAddMat* picker = openPicker({item(1, 3002, 1)});
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->totalCount(), 1);
    // Otherwise `picker()` would still find this one after the second tap.
    picker->removeFromParent();
    ToolModel::destroyInstance();
    // Five units are owned, but 3100 is no row material, so they do not open the picker.
    holdItems({item(1, 3100, 5)});
    tap(screen, BTN_ITEM1);
    EXPECT_EQ(this->picker(), nullptr);
}

}  // namespace
