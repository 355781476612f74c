/*
 * Tests of the preview that lists what each card pool can give. The view is added straight to the
 * running scene with no server reply: coin and gold lists come from the shop table, the mystery
 * panel from what the card model has parsed. The tests check which icons a tab lists, in which
 * order and place, and how tall the scrolling area becomes.
 */
#include "Classes/TakeCardModule/CardScreens.h"
#include "TakeCardModule/Screens/LayerTakeCardView.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Text/JsonReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The pool preview over the rows of CardScreens::shopCardView.
class LayerTakeCardViewTest : public CardScreens {
protected:
    // Takes a plain int so that a test can pass a value which is no pool type. It hides the
    // fixture's open(), which would push the whole drawing scene.
    LayerTakeCardView* open(int type) {
        LayerTakeCardView* view = support::present(LayerTakeCardView::create(static_cast<CardViewType>(type)), "LayerTakeCardView");
        engine::Director::getInstance()->getRunningScene()->addChild(view);
        return view;
    }
    // Follows the order in which the icons were added, which shows the sorting; children that are
    // not icons are skipped.
    static std::vector<int> ids(engine::ui::ScrollView* grid) {
        std::vector<int> out;
        for (engine::Node* child : grid->getChildren())
            if (auto* icon = dynamic_cast<UIToolHeader*>(child)) out.push_back(icon->getToolId());
        return out;
    }
    // Icons are found by name, "icon0" onwards, so i is the place in the list and not an item id.
    static engine::Vec2 at(engine::ui::ScrollView* grid, int i) {
        return support::child(grid, "icon" + std::to_string(i))->getPosition();
    }
};

TEST_F(LayerTakeCardViewTest, TheGridHasFiveColumnsAndGrowsPastTheViewOnlyWhenItMust) {
    LayerTakeCardView* view = open(CARD_VIEW_COIN);
    ASSERT_NE(view, nullptr);
    const tagUI_CardView& ui = view->getUi();
    EXPECT_TRUE(ui.coinPanel->isVisible());
    EXPECT_FALSE(ui.goldPanel->isVisible());
    EXPECT_FALSE(ui.mysteryPanel->isVisible());
    engine::ui::ScrollView* grid = ui.coinScroll;
    ASSERT_EQ(grid->getChildrenCount(), 11u);
    EXPECT_FLOAT_EQ(grid->getInnerContainerSize().height, 495.0f) << "three rows: 3 x 155 + 30";
    // Index 10 is row 2, column 0, as 10 / 5 = 2. Its y is counted down from the top of the inner
    // area: 125 + 2 x 155 = 435. Index 4 is the last column of row 0, so x is 4 x 180 + 45 and y
    // is 125 below the top.
    EXPECT_EQ(at(grid, 10), engine::Vec2(45, 495 - 435)) << "the eleventh starts row 2";
    EXPECT_EQ(at(grid, 4), engine::Vec2(4 * 180 + 45, 495 - 125));

    // Page 1 has five rows in the table, so one line of icons: 155 + 30 = 185, less than the
    // view's 400. The inner height must not fall below the view, or the icons would be placed from
    // a lower top edge.
    view->setCoinItem();
    ASSERT_EQ(grid->getChildrenCount(), 5u);
    EXPECT_FLOAT_EQ(grid->getInnerContainerSize().height, 400.0f) << "185 wanted: the view's own height";
    EXPECT_EQ(at(grid, 0), engine::Vec2(45, 400 - 125)) << "still from the top";
    EXPECT_TRUE(ui.coinItem->isSelected());
    EXPECT_FALSE(ui.coinItem->isTouchEnabled()) << "the selected tab cannot be unticked";
    for (engine::ui::CheckBox* other : {ui.coinAll, ui.coinPiece}) {
        EXPECT_FALSE(other->isSelected());
        EXPECT_TRUE(other->isTouchEnabled());
    }
}

// The job type in the character table decides the tab: 3001 has 4 and is listed under rush, 3002
// has 1 and is listed under defence. 5001 has no hero row, so it appears under all but in none of
// the job tabs.
TEST_F(LayerTakeCardViewTest, GoldHeroesAreListedByJobTypeAndInAllWithTheirNames) {
    LayerTakeCardView* view = open(CARD_VIEW_GOLD);
    ASSERT_NE(view, nullptr);
    const tagUI_CardView& ui = view->getUi();
    EXPECT_EQ(ids(ui.goldScroll), (std::vector<int>{3001, 3002, 5001})) << "by sort key, negative first";
    const struct {
        void (LayerTakeCardView::*select)();
        std::vector<int> listed;
    } tabs[] = {{&LayerTakeCardView::setGoldRush, {3001}},
                {&LayerTakeCardView::setGoldDef, {3002}},
                {&LayerTakeCardView::setGoldAtk, {}},
                {&LayerTakeCardView::setGoldSup, {}}};
    for (const auto& tab : tabs) {
        (view->*tab.select)();
        // An exact comparison, so icons left over from the tab before would fail it too.
        EXPECT_EQ(ids(ui.goldScroll), tab.listed);
    }
    EXPECT_FLOAT_EQ(ui.goldScroll->getInnerContainerSize().height, ui.goldScroll->getContentSize().height)
        << "an empty list keeps the view's height";
    // Fills the list again after the empty tabs; icon0 is then 3001, which has the lowest sort
    // key.
    view->setGoldAll();
    auto* first = dynamic_cast<UIToolHeader*>(ui.goldScroll->getChildByName("icon0"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNum(), 1) << "gold icons count one";
    bool named = false;
    for (engine::Node* child : first->getChildren())
        if (auto* text = dynamic_cast<engine::ui::Text*>(child)) named = named || text->getString() == "Lancer";
    EXPECT_TRUE(named);
}

TEST_F(LayerTakeCardViewTest, TheMysteryPanelShowsTheFeaturedHeroesAndLeavesTheRestEmpty) {
    Json::Value data;
    reply::parse(R"({"secretdraw":{"flag":1,"heroShow":"3001|5001","hot":"1|0"}})", data);
    // The pool goes into the model before the view is opened, because the panel is filled from
    // there. The two lists are paired by position: slot 0 is 3001 and hot, slot 1 is 5001 and not
    // hot, and slots 2 and 3 have no entry and are hidden.
    TakeCardModel::getInstance()->parseGetTakeCardInfoData(data);
    LayerTakeCardView* view = open(CARD_VIEW_MYSTERY);
    ASSERT_NE(view, nullptr);
    const auto& slots = view->getUi().mysterySlots;
    EXPECT_TRUE(slots[0].hot->isVisible());
    EXPECT_FALSE(slots[1].hot->isVisible());
    EXPECT_EQ(slots[0].name->getString(), "Lancer");
    EXPECT_EQ(slots[0].type1->getTextureName(), ResourceUtils::getIconJobPath("img_shuxing1_xian.png"));
    EXPECT_EQ(slots[0].type2->getTextureName(), ResourceUtils::getIconGlobalPath("img_shuxing33_zhi.png"));
    EXPECT_FALSE(slots[1].type1->isVisible()) << "an item has no job";
    EXPECT_EQ(slots[0].tips->getString(), "A hero");
    EXPECT_EQ(slots[0].icon->getChildrenCount(), 1u);
    EXPECT_FALSE(slots[2].panel->isVisible());
    EXPECT_FALSE(slots[3].panel->isVisible());
}

// 7 matches none of the pools, so no list is filled, but the view must still exist and react to
// its close button.
TEST_F(LayerTakeCardViewTest, AnUnknownTypeFillsNothingAndStillCloses) {
    LayerTakeCardView* view = open(7);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getUi().coinScroll->getChildrenCount(), 0u);
    EXPECT_EQ(view->getUi().goldScroll->getChildrenCount(), 0u);
    view->onBtnClick(view->getUi().goldClose, TouchType::ENDED);
    // The view is looked for again after one more frame, when its removal has taken effect.
    frame();
    EXPECT_EQ(onScene<LayerTakeCardView>().size(), 0u);
}

}  // namespace
