/*
 * Drives the world boss screen's reward list, claims and damage ranking through a loopback server.
 * Each test opens the screen with the running() reply, presses buttons by their id, and then reads
 * the widgets, the tip shown or the bodies the server received. Claims and the first ranking go
 * through exchange(), which prepares the reply before the press. The tiers and damage come from
 * the fixture: 1500 damage lies between the goals of 1000 and 2000.
 */
#include "Classes/BossModule/BossScreenWorld.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/UIToolHeader.h"
#include "Widget/CustomScrollBar.h"
#include "engine/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"

namespace {

using bossworld::running;

// 1500 damage reaches tier 16 only.
class BossRewardsTest : public bossworld::BossScreenTest {
protected:
    // Counts the slots that hold a child tagged kPrizeTag, so an empty slot adds nothing.
    static int prizesIn(const rewardInfo& row) {
        int n = 0;
        for (engine::ui::Widget* slot : row.prizes) n += slot->getChildByTag(BossLayer::kPrizeTag) ? 1 : 0;
        return n;
    }
    // Looks through the direct children of the running scene and gives nullptr when none is a
    // PopReward. Callers run a frame first.
    static PopReward* shownReward() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* pop = dynamic_cast<PopReward*>(child)) return pop;
        return nullptr;
    }
    // The ranking reply of `rows` players, placed 1, 2, ...
    static std::string ranking(int rows) {
        std::string list;
        for (int i = 1; i <= rows; ++i) {
            list += std::string(i > 1 ? "," : "") + R"({"resID":1201,"name":"P)" + std::to_string(i) +
                    R"(","level":9,"orderNum":)" + std::to_string(i) + R"(,"totalDam":"9"})";
        }
        return R"({"result":1,"data":{"myOrderNum":4,"myTotalDam":"1500","top50":[)" + list + "]}}";
    }
};

TEST_F(BossRewardsTest, TheTwelveTiersShowTheirGoalsAndAtMostFourPrizes) {
    ASSERT_NE(open(running()), nullptr);
    const std::vector<rewardInfo>& rows = layer->getRewardItems();
    ASSERT_EQ(rows.size(), 12u);
    // Tier 16 lists gold and coin, hence two prizes.
    EXPECT_EQ(prizesIn(rows[0]), 2);
    EXPECT_EQ(prizesIn(rows[1]), 4) << "the fifth prize is not shown";
    EXPECT_FALSE(layer->getUi().rewardTemplate->isVisible());
    press(BTN_REWARD);
    EXPECT_TRUE(layer->getUi().rewardRoot->isVisible());
    // The label is damage over goal. Tier 17 needs 2000, so its colour differs from that of tier
    // 16, whose 1000 is reached.
    EXPECT_EQ(rows[1].progress->getString(), "(1500/2000)");
    EXPECT_EQ(rows[1].progress->getColor(), engine::Color3B(217, 46, 46));
    EXPECT_EQ(rows[0].progress->getColor(), engine::Color3B(84, 221, 81));
    for (const char* name : {"Btn_Reward1", "Btn_Reward2"}) {
        auto* button = support::widget<engine::ui::Button>(layer->getUi().root, name);
        EXPECT_TRUE(support::child(button, "Img_dot")->isVisible()) << name;
    }
    EXPECT_GT(layer->getUi().rewardBar->getThumbLength(), 0.0f);
}

TEST_F(BossRewardsTest, AClaimShowsTheRowsPrizesAndTurnsItClaimed) {
    ASSERT_NE(open(running()), nullptr);
    const rewardInfo& tier17 = layer->getRewardItems()[1];
    // 1500 is short of 2000, so the press ends in a tip. The body list checked below holds just
    // tier 16's claim, which proves that this press sent nothing.
    press(BTN_GET, tier17.get);
    EXPECT_EQ(support::takeTip(), "Not yet");

    const rewardInfo& tier16 = layer->getRewardItems()[0];
    // The 65 gold of the reply is a new total: the 15 held plus the 50 of the tier.
    exchange(BossController::kGetReward, R"({"result":1,"data":{"reward":[16],"changeInfo":{"gold":65}}})",
             [&] { press(BTN_GET, tier16.get); });
    EXPECT_EQ(support::textsOf(server, BossController::kGetReward), (std::vector<std::string>{R"({"rewardId":16})"}));
    EXPECT_FALSE(tier16.get->isVisible());
    EXPECT_TRUE(tier16.gotFlag->isVisible());
    frame();
    PopReward* pop = shownReward();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->getEntryCount(), 2u) << "50 gold and 300 coin";
    EXPECT_EQ(support::takeTip(), "");
}

TEST_F(BossRewardsTest, ClaimAllSendsMinusOneAndOnlyTips) {
    ASSERT_NE(open(running()), nullptr);
    // No sender is passed, since this button belongs to no row.
    exchange(BossController::kGetReward, R"({"result":1,"data":{"reward":[16]}})", [this] { press(BTN_QUICK); });
    EXPECT_EQ(support::textsOf(server, BossController::kGetReward), (std::vector<std::string>{R"({"rewardId":-1})"}));
    EXPECT_EQ(support::takeTip(), "All claimed");
    frame();
    EXPECT_EQ(shownReward(), nullptr);
    // Tier 16 is claimed by now and the next goal is not reached, so the second press gives
    // another tip and the count of requests stays at one.
    press(BTN_QUICK);
    EXPECT_EQ(support::takeTip(), "Nothing");
    EXPECT_EQ(sent(BossController::kGetReward), 1u);
}

TEST_F(BossRewardsTest, TheRankingIsAskedOncePerScreenAndSizedByItsRows) {
    ASSERT_NE(open(running()), nullptr);
    exchange(BossController::kDamageRank, ranking(3), [this] { press(BTN_LAST_RANK); });
    const tagUI_Boss& ui = layer->getUi();
    EXPECT_TRUE(ui.rankRoot->isVisible());
    // Three rows of 80 need 240, less than the view's 300, so the height stays at 300. The four
    // rows further down need 320 and exceed it.
    EXPECT_FLOAT_EQ(ui.rankList->getInnerContainerSize().height, 300.0f) << "the view's own height";
    // The two labels are joined: place "4" followed by damage "1500".
    EXPECT_EQ(ui.rankPlace->getString() + ui.rankDamage->getString(), "41500");
    press(BTN_CLOSE_RANK);
    press(BTN_LAST_RANK);
    frame();
    EXPECT_EQ(sent(BossController::kDamageRank), 1u);

    // Every later ranking rebuilds the list.
    Json::Value reply;
    // This reply goes straight into the model, without a request, and the list is checked with no
    // frame in between.
    Json::Reader().parse(ranking(4), reply);
    model()->parseDamageRank(reply["data"]);
    EXPECT_FLOAT_EQ(ui.rankList->getInnerContainerSize().height, 4 * (60.0f + 20.0f));
    ASSERT_EQ(ui.rankList->getChildrenCount(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        engine::Node* row = ui.rankList->getChildren()[i];
        auto* medal = support::widget<engine::ui::ImageView>(row, "Img_RankBg");
        auto* place = support::widget<engine::ui::Text>(row, "Img_RankTxt");
        // The first three places have a medal picture each. Later ones share the fourth picture
        // and show their number as text.
        const std::string picture = i < 3 ? "img_" + std::to_string(i + 1) + "ming.png" : "img_4ming.png";
        EXPECT_EQ(medal->getTextureName(), "Image/Icon/global/" + picture) << i;
        EXPECT_EQ(place->isVisible(), i == 3) << i;
    }
    EXPECT_EQ(support::widget<engine::ui::Text>(ui.rankList->getChildren()[3], "Img_RankTxt")
                  ->getString(),
              "4");
}

TEST_F(BossRewardsTest, AWideFrameMovesBothScrollBars) {
    engine::View* view = engine::Director::getInstance()->getView();
    const engine::Size before = view->getFrameSize();
    // Expected positions work out to -88 and 120 at width 1280, and to -175 and -14 at width 2436.
    const struct {
        float width, rankX, rewardX;
    } cases[] = {{1280.0f, 100 - (250 - 62), 340 - (300 - 80)}, {2436.0f, 100 - 275, 340 - 354}};
    for (const auto& c : cases) {
        // The size is set before the screen is opened, so that the new screen is laid out for it.
        view->setFrameSize(c.width, 1125);
        ASSERT_NE(open(running()), nullptr);
        EXPECT_NEAR(layer->getUi().rankBar->getPositionX(), c.rankX, 0.01f) << c.width;
        EXPECT_FLOAT_EQ(layer->getUi().rankBar->getPositionY(), 0.0f) << c.width;
        EXPECT_NEAR(layer->getUi().rewardBar->getPositionX(), c.rewardX, 0.01f) << c.width;
        engine::Director::getInstance()->popScene();
        frame();
    }
    // The view outlives the test, so the next test would otherwise start with the last width.
    view->setFrameSize(before.width, before.height);
}

}  // namespace
