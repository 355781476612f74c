/*
 * Checks the settlement panel that the arena shows after a won fight. Each test puts the battle's
 * numbers and the win flag into PvpModel, opens the arena and moves time forward with advance,
 * reading the panel between its timed steps. The steps run in a fixed order: slide, board, gold if
 * there is some, then the prompt. The times add up from the opening, so a changed duration shifts
 * the checks after it.
 */
#include "Classes/ArenaScreens/PvpWorld.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/fixtures/LoveLayouts.h"
#include "support/fixtures/PictureFile.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <string>

namespace {

// The arena rebuilt after a fight, as the battle leaves it: the settlement's numbers kept,
// the win recorded. The information is not answered, so the numbers stay the battle's.
class PvpSettlementTest : public PvpWorld {
protected:
    PvpSettlementTest() {
        // The constructor can't use a fatal ASSERT, so a fixture file that fails to be written is
        // reported without stopping the test.
        EXPECT_TRUE(support::writeLoveArmature(folder.packageRoot()));
        EXPECT_TRUE(support::writePng(folder.packageRoot() + "Image/Icon/ActTip/img_wodepaiming.png", 200, 60));
    }

    PvpLayer* returnFromFight(bool won, int rank, int gained, int best, int bestGained, int gold) {
        Json::Value data;
        data["curOrderNum"] = rank;
        data["curOrderInc"] = gained;
        data["histOrderNum"] = best;
        data["bestOrderInc"] = bestGained;
        data["rewardGold"] = gold;
        // The numbers and the win must be in the model before the arena opens, as opening it uses
        // up the win flag.
        PvpModel::getInstance()->parsepvpSetMentAccountsData(data);
        PvpModel::getInstance()->setWin(won);
        return open(PvpScene::getPushScene())->layer();
    }
    static const tagUI_PvpFight& fight(PvpLayer* layer) { return layer->ui().fight; }
    static engine::Node* rankUp(PvpLayer* layer) {
        // Null when there is no title or the animation is not on it, so it also tells whether the
        // animation was removed.
        return fight(layer).title != nullptr ? fight(layer).title->getChildByName("armaturGood") : nullptr;
    }
};

TEST_F(PvpSettlementTest, ShowsOnlyAfterAWinThatGainedPlaces) {
    struct Case {
        bool won;
        int gained;
        bool shown;
    };
    // A loss with 30 places gained and a win with none both stay hidden; the panel needs the two
    // together.
    for (const Case& c : {Case{false, 30, false}, Case{true, 0, false}, Case{true, 30, true}}) {
        SCOPED_TRACE(std::to_string(c.won) + " " + std::to_string(c.gained));
        PvpLayer* layer = returnFromFight(c.won, 70, c.gained, 70, 10, 0);
        // The flag is already cleared once the arena is open, so a later opening doesn't show the
        // same win again.
        EXPECT_FALSE(PvpModel::getInstance()->getWin());
        EXPECT_FALSE(layer->ui().fightPanel->isVisible()) << "not before the slide ends";
        advance(0.34f);
        EXPECT_EQ(layer->ui().fightPanel->isVisible(), c.shown);
    }
}

TEST_F(PvpSettlementTest, BothRanksBobWithTheirGainsAndNoGoldGoesStraightToThePrompt) {
    PvpLayer* layer = returnFromFight(true, 70, 30, 70, 10, 0);
    advance(0.34f);
    const tagUI_PvpFight& ui = fight(layer);
    ASSERT_TRUE(layer->ui().fightPanel->isVisible());
    EXPECT_EQ(ui.rank->getString(), "70");
    EXPECT_EQ(ui.rankGain->getString(), "30");
    EXPECT_EQ(ui.bestRank->getString(), "70");
    EXPECT_EQ(ui.bestGain->getString(), "10");
    EXPECT_TRUE(ui.rankArrow->isVisible());
    EXPECT_TRUE(ui.bestArrow->isVisible());
    auto* armature = dynamic_cast<engine::Armature*>(rankUp(layer));
    ASSERT_NE(armature, nullptr);
    EXPECT_FLOAT_EQ(armature->getScale(), 0.6f);
    EXPECT_FALSE(ui.board->isVisible());
    const float arrowY = 150;  // its place in the layout; the bob began with the settlement
    // Now 0.34 + 0.46 = 0.80 s after opening: the arrow is at the top of its bob, 10 above its
    // place.
    advance(0.46f);
    EXPECT_NEAR(ui.rankArrow->getPositionY(), arrowY + 10, 0.5f);
    EXPECT_TRUE(ui.board->isVisible()) << "faded in after 0.3 s";
    advance(0.5f);
    EXPECT_NEAR(ui.rankArrow->getPositionY(), arrowY, 0.5f) << "and back down";
    EXPECT_TRUE(ui.prompt->isVisible()) << "right after the board";
    // With a reward of 0 the gold step is left out.
    EXPECT_FALSE(ui.goldPart->isVisible());
}

TEST_F(PvpSettlementTest, GoldComesBeforeThePromptAndNoBestGainShowsNoArrow) {
    // The best rank of 50 is ahead of the present 90 and gained 0, so it shows without arrow or
    // gain.
    PvpLayer* layer = returnFromFight(true, 90, 10, 50, 0, 25);
    advance(0.34f);
    const tagUI_PvpFight& ui = fight(layer);
    EXPECT_EQ(ui.bestRank->getString(), "50");
    EXPECT_FALSE(ui.bestArrow->isVisible());
    EXPECT_FALSE(ui.bestGain->isVisible());
    EXPECT_EQ(ui.gold->getString(), "25");
    // Gold is up at 0.34 + 0.76 = 1.10 s and the prompt at 1.52 s.
    advance(0.76f);
    EXPECT_TRUE(ui.goldPart->isVisible());
    EXPECT_FALSE(ui.prompt->isVisible());
    advance(0.42f);
    EXPECT_TRUE(ui.prompt->isVisible());
}

TEST_F(PvpSettlementTest, ATouchDuringTheFadeClosesItAndDropsTheAnimation) {
    PvpLayer* layer = returnFromFight(true, 70, 30, 70, 10, 25);
    // At 0.5 s the panel is open but the board is still fading in, so later steps are pending.
    advance(0.5f);
    ASSERT_NE(rankUp(layer), nullptr);
    release(layer, layer->ui().fightPanel);
    EXPECT_FALSE(layer->ui().fightPanel->isVisible());
    EXPECT_EQ(rankUp(layer), nullptr);
    // Runs on to 1.5 s, past the time for the gold, to show that no pending step opens the panel
    // again.
    advance(1.0f);
    EXPECT_FALSE(layer->ui().fightPanel->isVisible());
}

}  // namespace
