/*
 * Plays the treasure wheel against the loopback server: its chests, opening prices, refreshes and
 * the glow that runs until the won chest is known. waitingChests() must put the box and its price
 * lists into the model before the screen is created, which open() takes care of. An opening sends
 * a request and starts the glow; the reply is picked up by a periodic check, so tests run the
 * clock past it before they look at the result. Tips and reward pop-ups are searched for in the
 * running scene, not under the treasure screen.
 */
#include "TowerWorld.h"

#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/PopReward.h"
#include "TowerModule/Screens/LayerTreasure.h"
#include "TowerModule/Screens/TreasureNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Popups.h"
#include "support/fixtures/TrialLayouts.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The treasure wheel of box 503, listed as 7001, 6001 (1), 6001 (2), 7002, 2001 and 5001,
// against the loopback game server.
class LayerTreasureTest : public TowerWorld {
protected:
    LayerTreasureTest() {
        connect();
        server.clearRecords();
        EXPECT_TRUE(support::writeTrialLayouts(folder.packageRoot()));
        // The items are listed out of order, and 6001 comes twice with different counts, so that
        // sorting and the choice between equal ids can both be seen. The quotes keep the commas
        // inside one cell.
        folder.writePackageTable(DATA_TRAIL_TREASURE,
                                 "id,itemBox\n503,\"7001,1|6001,1|6001,2|7002,1|2001,1|5001,1\"\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n20066,No refresh left\n20067,Refreshes: \n20118,Coins\n");
        DataManager::destroyInstance();
    }
    // `prices` holds the gold cost of one opening after another, and the length of `refreshes` is
    // the number of refreshes left.
    LayerTreasure* open(const std::vector<int>& prices, const std::vector<int>& refreshes, int box = 503) {
        waitingChests(box, prices, refreshes);
        LayerTreasure* treasure = LayerTreasure::create();
        engine::Director::getInstance()->getRunningScene()->addChild(treasure);
        return treasure;
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) frame(0.02f);
    }
    // Flattens the chests, in the order the screen holds them, to pairs of item id and count.
    // Equal ids stay separate entries.
    static std::vector<std::pair<int, int>> wheel(const LayerTreasure* treasure) {
        std::vector<std::pair<int, int>> out;
        for (const auto& [itemId, chest] : treasure->getChests()) out.emplace_back(itemId, chest->getCount());
        return out;
    }
    static bool goldTipShown() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (dynamic_cast<CustomGoldTips*>(child) != nullptr) return true;
        }
        return false;
    }
    // The won item stands in showItem. By default it is 6001 with amount 2, which is the second of
    // the two 6001 chests.
    static const std::string opened(int itemId = 6001, int amount = 2) {
        return ok(R"({"coin":1,"gold":950,"pkgsize":50,"pkgUsesize":1,"itemList":[],"showItem":[{"id":)" +
                  std::to_string(itemId) + R"(,"amount":)" + std::to_string(amount) + "}]}");
    }
    // The names the reward pop-up shows so far.
    static std::vector<std::string> shownNames() {
        std::vector<std::string> out;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            auto* pop = dynamic_cast<PopReward*>(child);
            if (pop == nullptr) continue;
            for (engine::Node* line : pop->getItemPanel()->getChildren()) {
                if (auto* name = dynamic_cast<engine::ui::Text*>(line)) out.push_back(name->getString());
            }
        }
        return out;
    }
};

TEST_F(LayerTreasureTest, TheChestsStandInItemOrder) {
    LayerTreasure* treasure = open({50, 60, 70, 80, 90, 100}, {5});
    EXPECT_EQ(wheel(treasure),
              (std::vector<std::pair<int, int>>{{2001, 1}, {5001, 1}, {6001, 1}, {6001, 2}, {7001, 1}, {7002, 1}}));
    // Chests stand at x 100, 200 and so on up to 600, all at y 200.
    float x = 100;
    for (const auto& [itemId, chest] : treasure->getChests()) {
        EXPECT_EQ(chest->getPosition(), engine::Vec2(x, 200)) << itemId;
        x += 100;
    }
    EXPECT_EQ(treasure->getUi().pLabCost->getString(), "50");
    EXPECT_EQ(treasure->getUi().pLabLeftRefreshTimes->getString(), "Refreshes: 1");
    EXPECT_NE(treasure->getUi().pLabLeftRefreshTimes->getTextColor(), engine::Color4B(255, 0, 0, 255));
}

TEST_F(LayerTreasureTest, AnOpeningNeedsItsPriceInGold) {
    LayerTreasure* treasure = open({50, 60, 70, 80, 90, 100}, {});
    // One gold short of the first price: the gold tip appears and the wheel does not start.
    MainModel::getInstance()->getMainParam()->gold = 49;
    treasure->openTreasure();
    EXPECT_TRUE(goldTipShown());
    EXPECT_EQ(treasure->getGlow(), nullptr);
    // Exactly the price is enough.
    MainModel::getInstance()->getMainParam()->gold = 50;
    server.answer(TowerController::kOpenTreasure, opened());
    treasure->openTreasure();
    ASSERT_TRUE(runUntil([&] { return bodies(TowerController::kOpenTreasure).size() == 1; }));
    // Both buttons are locked while the opening is under way, so neither a second opening nor a
    // refresh can be started from them.
    EXPECT_FALSE(treasure->getUi().pBtnOpen->isEnabled());
    EXPECT_FALSE(treasure->getUi().pBtnRefresh->isEnabled());
}

TEST_F(LayerTreasureTest, TheGlowStopsOnTheWonChestOnceTheResultIsKnown) {
    LayerTreasure* treasure = open({50, 60, 70, 80, 90, 100}, {5});
    // The reply has already arrived when this returns, yet the glow keeps running until the next
    // check.
    ASSERT_TRUE(exchange(TowerController::kOpenTreasure, opened(), [&] { treasure->openTreasure(); }));
    ASSERT_NE(treasure->getGlow(), nullptr);
    run(1.9f);
    EXPECT_NE(treasure->getGlow(), nullptr) << "the result is looked for every 2.0 s";
    // This brings the total to 3.1 s, past the check at 2.0 s and the short run to the won chest.
    run(1.2f);
    EXPECT_EQ(treasure->getGlow(), nullptr);
    std::vector<bool> marks;
    for (const auto& [itemId, chest] : treasure->getChests()) marks.push_back(chest->isOpend());
    // In item order 6001 with count 2 is at index 3; its twin with count 1 at index 2 stays
    // closed.
    EXPECT_EQ(marks, (std::vector<bool>{false, false, false, true, false, false})) << "the one with the won count";
    EXPECT_TRUE(treasure->getUi().pBtnOpen->isEnabled());
    EXPECT_TRUE(treasure->getUi().pBtnRefresh->isEnabled());
    EXPECT_EQ(treasure->getUi().pLabCost->getString(), "60");
}

TEST_F(LayerTreasureTest, TheWonChestIsShownAsCoinsOrAsItsItem) {
    folder.writePackageTable(DATA_TOOL,
                             "id,itemName,resId,itemTyp,locat,maxSta,itemQua\n"
                             "6001,Ore,601,5,5,999,3\n11002,Coin item,1102,5,5,999,1\n");
    // This replaces the fixture's table, so box 504 is opened here and 503 no longer exists.
    folder.writePackageTable(DATA_TRAIL_TREASURE, "id,itemBox\n504,\"6001,3|11002,100\"\n");
    DataManager::destroyInstance();
    const struct {
        int itemId;
        int amount;
        const char* name;
    } cases[] = {{6001, 3, "Ore"}, {11002, 100, "Coins"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itemId);
        LayerTreasure* treasure = open({50, 60, 70, 80, 90, 100}, {5}, 504);
        ASSERT_TRUE(
            exchange(TowerController::kOpenTreasure, opened(c.itemId, c.amount), [&] { treasure->openTreasure(); }));
        // Waits for at most 500 steps of 0.02 s, which is 10 s, and stops at the first name.
        for (int i = 0; i < 500 && shownNames().empty(); ++i) frame(0.02f);
        EXPECT_EQ(shownNames(), std::vector<std::string>{c.name});
        // The pop-up of this round would otherwise be found by shownNames() in the next.
        engine::Director::getInstance()->getRunningScene()->removeAllChildren();
    }
}

TEST_F(LayerTreasureTest, TheSixthOpeningLeavesNothingToOpen) {
    LayerTreasure* treasure = open({50, 60, 70, 80, 90, 100}, {});
    // Five openings are entered straight into the model, so the one made through the screen uses
    // up the sixth and last price.
    for (int i = 0; i < 5; ++i) model()->onTreasureOpend(2001, 1);
    ASSERT_TRUE(exchange(TowerController::kOpenTreasure, opened(), [&] { treasure->openTreasure(); }));
    run(3.0f);
    EXPECT_FALSE(treasure->getUi().pLabCost->isVisible());
    EXPECT_FALSE(treasure->getUi().pBtnOpen->isEnabled());
}

TEST_F(LayerTreasureTest, WithoutARefreshLeftTheRefreshIsRedAndDim) {
    LayerTreasure* treasure = open({50, 60, 70, 80, 90, 100}, {});
    EXPECT_EQ(treasure->getUi().pLabLeftRefreshTimes->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_FALSE(treasure->getUi().pLabRefreshCost->isVisible());
    EXPECT_FALSE(treasure->getUi().pBtnRefresh->isEnabled());
    // Calling the handler directly gets past the disabled button and shows that the handler itself
    // also turns the refresh down.
    treasure->onBtnClicked(nullptr, TouchType::ENDED, LayerTreasure::UI_TREASURE_WIDGET_REFRESH);
    EXPECT_EQ(support::takeTip(), "No refresh left");
}

TEST_F(LayerTreasureTest, ARefusedOpeningStopsTheSpinAndFreesTheButtons) {
    LayerTreasure* treasure = open({50, 60, 70, 80, 90, 100}, {5});
    ASSERT_TRUE(
        exchange(TowerController::kOpenTreasure, R"({"result":0,"msg":"Closed"})", [&] { treasure->openTreasure(); }));
    // A refusal ends the glow at once, without waiting for the 2.0 s check.
    EXPECT_EQ(treasure->getGlow(), nullptr);
    EXPECT_TRUE(treasure->getUi().pBtnOpen->isEnabled());
    EXPECT_TRUE(treasure->getUi().pBtnRefresh->isEnabled());
    // Running past the check shows that it does not bring the glow back.
    run(3.0f);
    EXPECT_EQ(treasure->getGlow(), nullptr);
}

}  // namespace
