/*
 * Drives the draw result screen over simulated time. A test puts results into the shared store,
 * pushes the scene, then advances in small steps and watches when each item's UIToolHeader turns
 * visible and when isBusy() ends. An item with index i is due 0.35 + 0.15 * i seconds after
 * opening, and the buttons wake with the sixth item or with the last if there are fewer. The
 * screen has to be opened after the results are stored.
 */
#include "Classes/ShopModule/ShopHubWorld.h"
#include "ShopModule/Screens/ShopChouLayer.h"
#include "ShopModule/Screens/ShopChouScene.h"
#include "ToolModule/UIToolHeader.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/Popups.h"

namespace {

class ShopChouScreenTest : public ShopHubWorld {
protected:
    // The draw screen pushed on a result of `items` entries of item 7001 (a ten-draw
    // notice from 2 entries on).
    ShopChouLayer* openOn(int items) {
        results(items);
        ShopChouScene* scene = support::present(
            ShopChouScene::createScene(static_cast<CHOU_TYPE>(items == 1 ? SHOP_EVENT_CHOU_ONE : SHOP_EVENT_CHOU_TEN)),
            "ShopChouScene");
        engine::Director::getInstance()->pushScene(scene);
        frame();
        return support::present(scene->getLayer(), "the layer of the scene");
    }
    // Clears the store's list first, because it is shared and a test may open the screen more than
    // once. Positions start at 0, and amounts count up from 1.
    static void results(int items) {
        std::vector<tagChouItemParam>& drawn = store()->getChouResults();
        drawn.clear();
        for (int i = 0; i < items; ++i) drawn.push_back(tagChouItemParam{i, 7001, "", i + 1});
    }
    // Looks at direct children only and returns null for a cell without an item, which the tests
    // use to count the filled cells.
    static UIToolHeader* headIn(const engine::ui::Layout* cell) {
        for (engine::Node* child : cell->getChildren())
            if (auto* head = dynamic_cast<UIToolHeader*>(child)) return head;
        return nullptr;
    }
};

TEST_F(ShopChouScreenTest, ASingleDrawShowsItsItemAfterAThirdOfASecondAndItsTutorialAfterTheOpening) {
    ShopChouLayer* draw = openOn(1);
    ASSERT_NE(draw, nullptr);
    const UI_CHOU& ui = draw->ui();
    EXPECT_TRUE(ui.pnlOnce->isVisible());
    EXPECT_FALSE(ui.pnlTenth->isVisible());
    UIToolHeader* head = headIn(ui.pnlItem1);
    ASSERT_NE(head, nullptr);
    // The reveal is due at 0.35 seconds, so the checks sit on either side of it: hidden and busy
    // at 0.30, visible and awake at 0.36.
    advance(0.30f);
    EXPECT_FALSE(head->isVisible());
    EXPECT_TRUE(draw->isBusy());
    advance(0.06f);
    EXPECT_TRUE(head->isVisible());
    EXPECT_TRUE(ui.labItem1->isVisible());
    EXPECT_EQ(ui.labItem1->getString(), "Sword");
    EXPECT_FALSE(draw->isBusy());
    EXPECT_TRUE(guides.interfaces.empty());
    // 0.36 seconds have passed already, so they are taken off the opening's length. The extra 0.04
    // steps just past its end, when the tutorial is reported.
    advance(support::kShopRevealFrames / 60.0f - 0.36f + 0.04f);
    EXPECT_EQ(guides.interfaces, std::vector<int>{10060});
}

TEST_F(ShopChouScreenTest, ATenDrawRevealsAnItemEverySixthOfASecondAndWakesTheButtonsWithTheSixth) {
    holdKeys(3);
    ShopChouLayer* draw = openOn(10);
    ASSERT_NE(draw, nullptr);
    const UI_CHOU& ui = draw->ui();
    EXPECT_EQ(ui.once.keyCost->getString(), "3/1");
    ASSERT_EQ(ui.cells.size(), 10u);
    // A value of -1 means not seen yet, so the first step on which an item is visible is kept and
    // later steps do not overwrite it.
    std::vector<float> shownAt(10, -1.0f);
    float awakeAt = -1.0f;
    // 200 steps of 0.01 make 2 seconds, enough for the last item, due at 0.15 * 9 + 0.35 = 1.70.
    for (int step = 1; step <= 200; ++step) {
        frame(0.01f);
        const float now = 0.01f * static_cast<float>(step);
        for (size_t i = 0; i < 10; ++i) {
            const UIToolHeader* head = headIn(ui.cells[i].cell);
            if (shownAt[i] < 0 && head != nullptr && head->isVisible()) shownAt[i] = now;
        }
        if (awakeAt < 0 && !draw->isBusy()) awakeAt = now;
    }
    for (size_t i = 0; i < 10; ++i) EXPECT_NEAR(shownAt[i], 0.15f * static_cast<float>(i) + 0.35f, 0.015f) << i;
    // 1.10 is the time of the item with index 5: 0.15 * 5 + 0.35. The tolerance of 0.015 allows
    // for one step of 0.01 and rounding.
    EXPECT_NEAR(awakeAt, 1.10f, 0.015f);
    EXPECT_TRUE(ui.cells[9].name->isVisible());
}

TEST_F(ShopChouScreenTest, AShortTenDrawFillsTheCellsItHasAndWakesTheButtonsWithItsLast) {
    struct Case {
        int items;
        int filled;
        float awake;
    };
    // With 3 items the last has index 2 and is due at 0.15 * 2 + 0.35 = 0.65. With 12 items only
    // ten cells can be filled, and the buttons wake at 1.10 as in a full draw.
    for (const Case& c : {Case{3, 3, 0.65f}, Case{12, 10, 1.10f}}) {
        SCOPED_TRACE(c.items);
        ShopChouLayer* draw = openOn(c.items);
        ASSERT_NE(draw, nullptr);
        int filled = 0;
        for (const UI_OneChou& cell : draw->ui().cells) filled += headIn(cell.cell) != nullptr ? 1 : 0;
        EXPECT_EQ(filled, c.filled);
        advance(c.awake - 0.04f);
        EXPECT_TRUE(draw->isBusy());
        advance(0.06f);
        EXPECT_FALSE(draw->isBusy());
        // Takes the screen off again, so the second case is not pushed on top of the first.
        engine::Director::getInstance()->popScene();
        frame();
    }
}

TEST_F(ShopChouScreenTest, ARefusedDrawWakesTheButtons) {
    // The refusal is sent by hand once the screen was seen busy: a quick reply could
    // otherwise land within the tap's frame.
    server.silence(ShopController::kDraw);
    holdKeys(3);
    ShopChouLayer* draw = openOn(1);
    ASSERT_NE(draw, nullptr);
    // The buttons must be awake before the tap, and 0.4 seconds is past the 0.35 of a single item.
    // Tapping earlier would test nothing.
    advance(0.4f);
    ASSERT_FALSE(draw->isBusy());
    tapOn(draw->ui().once.button);
    EXPECT_TRUE(draw->isBusy());
    ASSERT_TRUE(runUntil([&] { return sent(ShopController::kDraw).size() == 1; }));
    server.push(ShopController::kDraw, R"({"result":0,"msg":"The box is closed"})");
    ASSERT_TRUE(runUntil([&] { return !support::popups().empty(); }));
    EXPECT_FALSE(draw->isBusy());
    EXPECT_EQ(sent(ShopController::kDraw).size(), 1u);
}

TEST_F(ShopChouScreenTest, BackClearsTheDrawFlagAndTheKindThenPops) {
    // Both values are set to something other than what back must leave behind; otherwise the
    // checks could pass without any clearing.
    store()->setFirstChou(true);
    store()->setShopType(SHOP_TYPE_ZAHUO);
    ShopChouLayer* draw = openOn(1);
    ASSERT_NE(draw, nullptr);
    back(draw);
    EXPECT_FALSE(store()->getFirstChou());
    EXPECT_EQ(store()->getShopType(), SHOP_TYPE_BOX);
    EXPECT_EQ(running(), under);
}

}  // namespace
