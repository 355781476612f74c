/*
 * Drives the arena's panels for rank rewards, victory rewards and the ranking by releasing the
 * layer's buttons and reading the rows that appear. The reward table is written before a layer
 * opens, and the information reply supplies the rank, the day's wins and the reward flags. A flag
 * is found at bot - 1 and is 0 for open, 1 for ready or 2 for claimed; the flags decide row order,
 * button state and the dot on the reward button. Claims and the ranking need a server reply, so it
 * is set before the touch and the result is awaited.
 */
#include "Classes/ArenaScreens/PvpWorld.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/UIToolHeader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The reward table: rank rows for orders 1, 2, 3 and 4-10, victory rows for bot 1 to 4.
class PvpPanelsTest : public PvpWorld {
protected:
    PvpPanelsTest() {
        // The second value picks the panel, 1 for rank rows and 2 for victory rows. In rank rows
        // the next two are the first and last order. A bar splits the rewards, so "2001,1|6001,5"
        // means two of them.
        writeRewards(
            "1,1,1,1,\"2001,1|6001,5\"\n2,1,2,2,\"11002,400\"\n3,1,3,3,\"11002,300\"\n4,1,4,10,\"11002,100\"\n"
            "5,2,0,1,\"11002,10\"\n6,2,0,2,\"11002,20\"\n7,2,0,3,\"11002,30\"\n8,2,0,4,\"11002,40\"\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10064,Lord\n20222,Wins \n");
        // Comes after both tables are written, so that data loaded later is read from them.
        DataManager::getInstance()->resetAll();
    }

    // The arena with the day's count and the victory flags of the information reply.
    PvpLayer* openWithFlags(const std::string& flags, int dayCount = 7) {
        // Set before the arena opens, because opening it asks for this information. The flags go
        // in as raw JSON, so a test can pass an array shorter than the four bots.
        server.answer(PvpController::kPvpInfo, R"({"result":1,"data":{"pvporder":12,"lessCount":5,"pvpdaycount":)" +
                                                   std::to_string(dayCount) + R"(,"rewardflag":)" + flags +
                                                   R"(,"pvpList":[]}})");
        PvpLayer* layer = open(true)->layer();
        EXPECT_TRUE(runUntil([&] { return layer->tableView() != nullptr; }));
        return layer;
    }
    template <class W>
    static W* in(engine::Node* row, const char* name) {
        return support::widget<W>(row, name);
    }
    static std::vector<engine::ui::Widget*> rowsOf(engine::ui::ListView* list) {
        // The vector is a copy but the rows still belong to the list, so take them again after a
        // panel has been refilled.
        return list->getItems();
    }
    // The victory rows' bots, read from their count pictures, in list order.
    static std::vector<std::string> victoryOrder(PvpLayer* layer) {
        std::vector<std::string> bots;
        for (engine::ui::Widget* row : rowsOf(layer->ui().victory.list)) {
            const std::string& picture = in<engine::ui::ImageView>(row, "Image_number")->getTextureName();
            // Takes the one character after the last underscore, so a name ending in "_3.png"
            // gives "3" and a bot above 9 could not be read. Without an underscore, npos + 1 wraps
            // to 0 and the first character is taken.
            bots.push_back(picture.substr(picture.rfind('_') + 1, 1));
        }
        return bots;
    }
    static size_t dots(PvpLayer* layer) {
        size_t count = 0;
        // Adds 0 or 1 for each child. Counting them, and not just looking one up, makes a doubled
        // dot fail the test.
        for (engine::Node* child : layer->ui().reward->getChildren()) count += child->getName() == "REWARD_GET_TIPS";
        return count;
    }
    static PopReward* popReward() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            // Null means that no reward pop-up is up yet, which the claim test uses as its waiting
            // condition.
            if (auto* pop = dynamic_cast<PopReward*>(child)) return pop;
        }
        return nullptr;
    }
};

TEST_F(PvpPanelsTest, RankRewardsShowBadgesForSingleOrdersAndTheRangeOtherwise) {
    PvpLayer* layer = openWithFlags("[]");
    release(layer, layer->ui().details);
    EXPECT_TRUE(layer->ui().rankRewardPanel->isVisible());
    const std::vector<engine::ui::Widget*> rows = rowsOf(layer->ui().rankReward.list);
    ASSERT_EQ(rows.size(), 4u);
    // Rows 1 to 3 have the same first and last order, so a badge stands in for the text.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(in<engine::ui::ImageView>(rows[i], "Image_rank_1")->getTextureName(),
                  "Image/Icon/global/img_" + std::to_string(i + 1) + "ming.png");
        EXPECT_FALSE(in<engine::ui::Text>(rows[i], "Label_rank_2")->isVisible());
    }
    EXPECT_EQ(in<engine::ui::Text>(rows[3], "Label_rank_2")->getString(), "4~10");
    EXPECT_EQ(in<engine::ui::ImageView>(rows[3], "Image_rank_1")->getTextureName(), "");
    // The first row's two rewards take panels 1 and 2, so panel 2 has one child and panel 3 has
    // none.
    EXPECT_EQ(in<engine::ui::Layout>(rows[0], "Panel_reward_2")->getChildren().size(), 1u) << "two rewards";
    EXPECT_TRUE(in<engine::ui::Layout>(rows[0], "Panel_reward_3")->getChildren().empty());
    // Four rows of 115 and an extra 10 make 470.
    EXPECT_EQ(layer->ui().rankReward.list->getInnerContainerSize().height, 4 * 115 + 10);

    release(layer, layer->ui().rankReward.close);
    EXPECT_FALSE(layer->ui().rankRewardPanel->isVisible());
}

TEST_F(PvpPanelsTest, VictoryRowsListReadyThenOpenThenClaimed) {
    struct Case {
        const char* flags;
        std::vector<std::string> order;
        std::vector<bool> bright;  // of the rows' get buttons, in list order
    };
    // In the first case bots 1 and 4 are ready, 3 is open and 2 is claimed, which gives 1, 4, 3,
    // 2; bots in the same state stay in number order. In the second the array ends after bot 1,
    // and bots 2 to 4 count as open.
    for (const Case& c : {Case{"[1,2,0,1]", {"1", "4", "3", "2"}, {true, true, false, false}},
                          Case{"[1]", {"1", "2", "3", "4"}, {true, false, false, false}}}) {
        SCOPED_TRACE(c.flags);
        PvpLayer* layer = openWithFlags(c.flags);
        release(layer, layer->ui().reward);
        // The 7 is the default dayCount sent as pvpdaycount.
        EXPECT_EQ(layer->ui().victory.text1->getString(), "Wins 7/10");
        EXPECT_EQ(victoryOrder(layer), c.order);
        const std::vector<engine::ui::Widget*> rows = rowsOf(layer->ui().victory.list);
        for (size_t i = 0; i < rows.size(); ++i) {
            auto* get = in<engine::ui::Button>(rows[i], "Button_get_1");
            const bool claimed = in<engine::ui::ImageView>(rows[i], "Image_get_2")->isVisible();
            EXPECT_EQ(get->isVisible(), !claimed);
            // A claimed row hides its button, so the last false of the first case is a filler that
            // is not compared.
            if (!claimed) {
                EXPECT_EQ(get->isBright(), c.bright[i]) << i;
            }
        }
        EXPECT_EQ(layer->ui().victory.list->getInnerContainerSize().height, 4 * 155 + 10);
        recorder.heard.clear();
    }
}

TEST_F(PvpPanelsTest, AClaimShowsItsRewardsMarksTheRowAndClearsTheDot) {
    PvpLayer* layer = openWithFlags("[0,0,1,1]");
    EXPECT_EQ(dots(layer), 1u) << "one dot for two ready rewards";
    engine::Node* dot = layer->ui().reward->getChildByName("REWARD_GET_TIPS");
    const engine::Size button = layer->ui().reward->getContentSize();
    // The dot sits 15 in from the button's right and top edges.
    EXPECT_EQ(dot->getPosition(), engine::Vec2(button.width - 15, button.height - 15));

    release(layer, layer->ui().reward);
    for (int bot : {3, 4}) {
        SCOPED_TRACE(bot);
        // Each claim's totals stand above the last: gold, coin and the score come with it.
        const int step = bot - 2;
        // Bot 3 brings the totals to gold 50 and coin 1300, bot 4 to 100 and 2600. With equal
        // totals the second claim would show no gain. The item list is empty, so the third entry
        // of the pop-up doesn't come from it.
        server.answer(PvpController::kPrize, R"({"result":1,"data":{"changeInfo":{"gold":)" + std::to_string(50 * step) +
                                                 R"(,"coin":)" + std::to_string(1300 * step) + R"(,"itemList":[]}}})");
        // The handler takes the place bot - 1, and the same number is sent as rewardType: bot 3
        // sends 2.
        layer->onBtnSendGet(nullptr, TouchType::ENDED, bot - 1);
        ASSERT_TRUE(runUntil([&] { return popReward() != nullptr; }));
        EXPECT_EQ(popReward()->getEntryCount(), 3u) << "gold, coin, then the score";
        // If it stayed, the next wait would end at once on this old pop-up.
        popReward()->removeFromParent();
        EXPECT_EQ(PvpModel::getInstance()->getRewardFlag()[static_cast<size_t>(bot - 1)], 2);
        recorder.heard.clear();
    }
    EXPECT_EQ(support::textsOf(server, PvpController::kPrize),
              (std::vector<std::string>{R"({"rewardType":2})", R"({"rewardType":3})"}));
    // The flags are now 0, 0, 2, 2, so the open bots 1 and 2 stand before the claimed 3 and 4.
    EXPECT_EQ(victoryOrder(layer), (std::vector<std::string>{"1", "2", "3", "4"})) << "claimed rows go last";
    EXPECT_EQ(dots(layer), 1u) << "the dot stays until the panel closes";
    // No flag is 1 any more, but it is the closing of the panel that takes the dot away.
    release(layer, layer->ui().victory.close);
    EXPECT_FALSE(layer->ui().victoryPanel->isVisible());
    EXPECT_EQ(dots(layer), 0u);
}

TEST_F(PvpPanelsTest, TheRankingOpensOnItsReply) {
    PvpLayer* layer = openWithFlags("[]");
    // Set before the button is released, since the release sends the request that this answers.
    server.answer(PvpController::kRank, R"({"result":1,"data":[
        {"resID":2001,"name":"Ann","level":30,"atk":5000,"orderNum":1,"id":9},
        {"resID":2001,"name":"Bo","level":29,"atk":4000,"orderNum":2,"id":10},
        {"resID":2001,"name":"Cy","level":28,"atk":3000,"orderNum":3,"id":11},
        {"resID":2001,"name":"Di","level":27,"atk":2000,"orderNum":4,"id":12}]})");
    release(layer, layer->ui().rank);
    EXPECT_FALSE(layer->ui().rankingPanel->isVisible()) << "not before the reply";
    ASSERT_TRUE(runUntil([&] { return layer->ui().rankingPanel->isVisible(); }));
    EXPECT_EQ(support::textsOf(server, PvpController::kRank), (std::vector<std::string>{""}));
    // The player's own rank comes from the information reply; the ranking's entries end at 4.
    EXPECT_EQ(layer->ui().ranking.text1->getString(), "12");
    const std::vector<engine::ui::Widget*> rows = rowsOf(layer->ui().ranking.list);
    ASSERT_EQ(rows.size(), 4u);
    // Order 3 is the last with a badge, and order 4 the first written as a number.
    EXPECT_EQ(in<engine::ui::ImageView>(rows[2], "Image_rank_1")->getTextureName(), "Image/Icon/global/img_3ming.png");
    EXPECT_FALSE(in<engine::ui::Text>(rows[2], "Label_rank")->isVisible());
    EXPECT_EQ(in<engine::ui::Text>(rows[3], "Label_rank")->getString(), "4");
    EXPECT_EQ(in<engine::ui::Text>(rows[3], "Label_name")->getString(), "Di");
    EXPECT_EQ(in<engine::ui::Text>(rows[3], "Label_rank_2")->getString(), "2000");
    // Four rows of 120 and an extra 10 make 490.
    EXPECT_EQ(layer->ui().ranking.list->getInnerContainerSize().height, 4 * 120 + 10);
}

}  // namespace
