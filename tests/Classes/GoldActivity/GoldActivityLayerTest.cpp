/*
 * Runs the gold draw screen against a scripted game server and checks what the player sees:
 * prices, rolling counter, win popup, result lines, tips and countdown. A test opens the scene,
 * whose table request is answered with prepared JSON, then presses the draw button and steps
 * frames or the server clock. The draw reply sets gold and win, while a separate broadcast
 * supplies the result line. Answers have to be registered before the action that requests them,
 * and time moves only when a test advances it.
 */
#include "Classes/Communication/LinkFixture.h"
#include "GoldActivity/GoldActivityController.h"
#include "GoldActivity/GoldActivityModel.h"
#include "GoldActivity/Screens/GoldActivityLayer.h"
#include "GoldActivity/Screens/GoldActivityScene.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/PopReward.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "VipModule/Screens/VipScene.h"
#include "Widget/RollNum.h"
#include "Widget/RollNumGroup.h"
#include "Widget/SimpleRichText.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/SentBodies.h"
#include "support/ServerClock.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/GoldActivityLayouts.h"
#include "support/fixtures/VipLayouts.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// A fixed start for the server clock keeps the countdown texts reproducible.
constexpr int kNow = 1767225600;
constexpr int kPlayerId = 77;

// The data is pasted in unescaped, so it must already be valid JSON text.
std::string ok(const std::string& data) { return R"({"result":1,"data":)" + data + "}"; }

// Three draws for VIP 0, 2 and 5 at 10, 20 and 50 gold; `rest` replaces the count and time.
std::string table(const std::string& rest = R"("drawcount":0,"remaining_time":600)") {
    // The text before `rest` ends in a comma, so `rest` must be bare key and value pairs without a
    // leading comma.
    return ok(R"({"opentime":0,"changgold":0,"vip":"0|2|5","cost":"10|20|50","show":"100|200|500","tips":"Rules",)"
              R"("info":"[@] won [@] gold",)" +
              rest + "}");
}

// The gold screen against the loopback game server; the player is role 77, VIP 1, with 500 gold.
class GoldActivityLayerTest : public linktest::LinkTest {
protected:
    GoldActivityLayerTest() {
        // Rows 10150 to 10153 supply the unit letters seen in "1d" and "01h01m01s", and 10156
        // keeps its leading space because it is appended to "V2".
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10023,Over\n10150,d\n10151,h\n10152,m\n10153,s\n10154,No draws\n"
                                 "10155,VIP too low\n10156, only\n");
        // Dropping the manager after the table is written makes the next lookup load this folder's
        // data instead of tables cached by an earlier test.
        DataManager::destroyInstance();
        support::writeGoldActivityFiles(folder.packageRoot());
        support::writeCommonWidgetLayouts(folder.packageRoot());
        support::writeVipLayouts(folder.packageRoot());
        MainParam* player = MainModel::getInstance()->getMainParam();
        player->id = kPlayerId;
        player->gold = 500;
        player->vipLevel = 1;
        clock.start(kNow);
        connect();
    }
    ~GoldActivityLayerTest() override {
        // The scene goes first, and a frame completes the swap, so the screen is gone before the
        // controller and model it works with are destroyed.
        engine::Director::getInstance()->popToRootScene();
        frame();
        GoldActivityController::destroyInstance();
        GoldActivityModel::destroyInstance();
    }

    GoldActivityLayer* open(const std::string& reply = table()) {
        // Registered before the scene is pushed, because entering the screen sends the request.
        server.answer(GoldActivityController::kTableInfo, reply);
        GoldActivityScene* scene = support::present(GoldActivityScene::create(), "GoldActivityScene");
        engine::Director::getInstance()->pushScene(scene);
        layer = scene->getLayer();
        // EXPECT is used because the ASSERT macros cannot return from a function that yields a
        // value; callers assert on the returned layer instead.
        EXPECT_TRUE(runUntil([&] { return recorder.has(GoldActivityController::kTableInfo); }));
        frame();
        return layer;
    }
    // Calls the handler directly with an ended touch, so neither the button's position nor its
    // enabled state plays a part.
    void press() { layer->onBtnClick(layer->getUi().btnPlay, TouchType::ENDED); }
    size_t sent(int command) const {
        size_t n = 0;
        for (int c : requests()) n += c == command ? 1 : 0;
        return n;
    }
    // Joins the digits as shown, so a leading zero on the counter would make the comparison fail.
    std::string counter() const {
        std::string digits;
        for (const RollNum* digit : layer->getRollNum()->getDigits()) digits += std::to_string(digit->shownDigit());
        return digits;
    }
    // Looks at direct children of the running scene only and returns null while no reward popup is
    // up.
    static PopReward* reward() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* pop = dynamic_cast<PopReward*>(child)) return pop;
        return nullptr;
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (engine::ui::Widget* item : layer->getUi().listNews->getItems())
            if (auto* text = dynamic_cast<SimpleRichText*>(item)) {
                std::string line;
                // A rich text may wrap over several lines; joining them keeps the expected strings
                // independent of the list's width.
                for (const std::string& part : text->getLineTexts()) line += part;
                out.push_back(line);
            }
        return out;
    }
    // A draw answered with a win of `win` and its broadcast, until the counter has landed.
    void drawAndLand(int win) {
        // The reply says 490 whatever the win is: 500 minus the first draw's price of 10.
        server.answer(GoldActivityController::kChangeGold,
                      ok(R"({"curGold":490,"changegold":)" + std::to_string(win) + R"(,"drawcount":1})"));
        // Id 77 is the player's own role, so this broadcast is the player's own result.
        server.follow(GoldActivityController::kChangeGold, GoldActivityController::kOtherChangeGold,
                      ok(R"({"id":77,"name":"Me","gold":)" + std::to_string(win) + "}"));
        press();
        // Returns once the broadcast is heard. The counter is still rolling then, so a caller that
        // wants the win must let time pass itself.
        ASSERT_TRUE(runUntil([&] { return recorder.has(GoldActivityController::kOtherChangeGold); }));
    }

    support::ServerClock clock;
    TableFolder folder;
    GoldActivityLayer* layer = nullptr;
};

TEST_F(GoldActivityLayerTest, ADrawRollsSendsOnceAndLandsOnTheWinThreeSecondsAfterTheReply) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(layer->getUi().labCost->getString(), "10");
    EXPECT_EQ(layer->getUi().labBest->getString(), "100");
    EXPECT_FALSE(layer->getUi().labVtips->isVisible()) << "draw 0 needs no VIP";
    drawAndLand(12345);
    // The counter is still rolling from the first press, so this one has to be ignored.
    press();
    EXPECT_EQ(sent(GoldActivityController::kChangeGold), 1u) << "a press while rolling sends nothing";
    EXPECT_TRUE(layer->getRollNum()->getRunNum());
    // Just short of the three seconds, so no popup may exist yet; the six seconds after it leave
    // room for the digits to settle.
    advance(2.9f);
    EXPECT_EQ(reward(), nullptr);
    advance(6.0f);
    EXPECT_FALSE(layer->getRollNum()->getRunNum());
    EXPECT_EQ(counter(), "12345");
    PopReward* pop = reward();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->getEntryCount(), 1u);
    EXPECT_EQ(lines(), (std::vector<std::string>{"[Me] won [12345] gold"}));
    EXPECT_EQ(layer->getUi().labResidue->getString(), "490");
    // With drawcount 1 the screen reads the second cells: price 20 and VIP 2, which is above the
    // player's VIP 1 and so shows the hint.
    EXPECT_EQ(layer->getUi().labCost->getString(), "20") << "the next draw's price";
    EXPECT_EQ(layer->getUi().labVtips->getString(), "V2 only");
}

TEST_F(GoldActivityLayerTest, TheResiduePulsesAfterTheWin) {
    ASSERT_NE(open(), nullptr);
    drawAndLand(7);
    engine::ui::Text* residue = layer->getUi().labResidue;
    float largest = 1.0f;
    // At 0.02 s a frame this gives the popup up to 12 seconds, and it stops on the frame the popup
    // appears so that the pulse is sampled from its start.
    for (int i = 0; i < 600 && reward() == nullptr; ++i) frame(0.02f);
    ASSERT_NE(reward(), nullptr);
    // Twenty frames cover 0.4 s, in which the scale must both reach its peak and return to 1.
    for (int i = 0; i < 20; ++i) {
        frame(0.02f);
        largest = std::max(largest, residue->getScale());
    }
    // The tolerance is needed because frames sample the pulse and may miss its exact peak.
    EXPECT_NEAR(largest, 1.6f, 0.05f);
    EXPECT_FLOAT_EQ(residue->getScale(), 1.0f);
}

TEST_F(GoldActivityLayerTest, ARefusedDrawStopsTheCounterWithoutAWinAndTheButtonWorksAgain) {
    ASSERT_NE(open(), nullptr);
    server.answer(GoldActivityController::kChangeGold, R"({"result":0,"msg":"Busy"})");
    press();
    ASSERT_TRUE(runUntil([&] { return recorder.has(GoldActivityController::kChangeGold); }));
    // The bound of 3000 frames, 60 seconds of screen time, ends the loop if the counter fails to
    // stop.
    for (int i = 0; i < 3000 && layer->getRollNum()->getRunNum(); ++i) frame(0.02f);
    EXPECT_FALSE(layer->getRollNum()->getRunNum());
    EXPECT_EQ(reward(), nullptr);
    EXPECT_EQ(layer->getUi().labResidue->getString(), "500");
    // A second request proves that the refusal also cleared the state that blocks presses while
    // rolling.
    press();
    EXPECT_TRUE(runUntil([&] { return sent(GoldActivityController::kChangeGold) == 2; }));
}

TEST_F(GoldActivityLayerTest, ADrawRefusedOnTheDeviceSaysWhy) {
    struct Case {
        const char* rest;
        int vip;
        int gold;
        const char* tip;
    };
    // Both cases have used up all three draws. The first has no time left either and must say
    // "Over", so the time check comes before the draw check.
    const Case cases[] = {
        {R"("drawcount":3,"remaining_time":0)", 9, 500, "Over"},
        {R"("drawcount":3,"remaining_time":600)", 9, 500, "No draws"},
    };
    ASSERT_NE(open(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        // Feeds the model directly, so the open screen meets the new table without another
        // request.
        GoldActivityModel::getInstance()->parseTableInfo(support::parsed(table(c.rest))["data"]);
        press();
        EXPECT_EQ(support::takeTip(), c.tip);
        EXPECT_EQ(support::takeTip(), "") << "one tip only";
    }
    EXPECT_EQ(sent(GoldActivityController::kChangeGold), 0u);
}

TEST_F(GoldActivityLayerTest, AVipTooLowOffersTheVipPagesAndShortGoldTheGoldTips) {
    // Drawcount 1 selects the second draw, which needs VIP 2 and costs 20; the player has VIP 1.
    ASSERT_NE(open(table(R"("drawcount":1,"remaining_time":600)")), nullptr);
    press();
    std::vector<CustomPop*> pops = support::popups();
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0]->getText(), "VIP too low");
    pops[0]->onBtnClicked(nullptr, TouchType::ENDED, CustomRetType::Ok);
    frame();
    frame();
    auto* vip = dynamic_cast<VipScene*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->getPanel(), Panel_Type_Recharge);
    EXPECT_EQ(vip->getVipLevel(), -1);
    engine::Director::getInstance()->popScene();
    frame();
    // VIP 2 is exactly enough and 19 gold is one short of the price, so the press passes the VIP
    // check and stops at the gold check.
    MainModel::getInstance()->getMainParam()->vipLevel = 2;
    MainModel::getInstance()->getMainParam()->gold = 19;
    press();
    bool goldTips = false;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        goldTips = goldTips || dynamic_cast<CustomGoldTips*>(child) != nullptr;
    EXPECT_TRUE(goldTips);
    EXPECT_EQ(sent(GoldActivityController::kChangeGold), 0u);
}

TEST_F(GoldActivityLayerTest, APriceListShorterThanTheVipListRefusesTheDrawItHasNoPriceFor) {
    // Two VIP cells but one price: the draw at index 1 passes the VIP check and has no cell in the
    // cost list.
    ASSERT_NE(open(ok(R"({"opentime":0,"remaining_time":600,"drawcount":1,"vip":"0|0","cost":"10","show":"100"})")),
              nullptr);
    press();
    EXPECT_EQ(sent(GoldActivityController::kChangeGold), 0u);
    EXPECT_TRUE(logs.contains("draw 1 has no price"));
    EXPECT_FALSE(layer->getRollNum()->getRunNum());
}

TEST_F(GoldActivityLayerTest, TheCountdownReadsDaysAndTwoDigitClockParts) {
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit; a negative time reads as zero.
    const struct {
        int seconds;
        const char* days;
        const char* clock;
    } cases[] = {{90061, "1d", "01h01m01s"}, {59, "0d", "00h00m59s"}, {0, "0d", "00h00m00s"}, {-4, "0d", "00h00m00s"}};
    ASSERT_NE(open(), nullptr);
    for (const auto& c : cases) {
        GoldActivityFormatTime time;
        GoldActivityLayer::formatDetailsTime(c.seconds, time);
        EXPECT_EQ(time.days, c.days) << c.seconds;
        EXPECT_EQ(time.clock, c.clock) << c.seconds;
    }
    // One tick takes the table's 600 seconds to 599, which is 9 minutes 59.
    clock.tickAt(kNow + 1);
    EXPECT_EQ(layer->getUi().labTimeB->getString(), "00h09m59s");
}

TEST_F(GoldActivityLayerTest, AResultLineFillsThePiecesOfTheTemplateInTurn) {
    // The template splits at its marker into "Lucky " and " got". The name follows the first piece
    // and the gold the second, so the gold appears although the template has a single marker.
    ASSERT_NE(open(ok(R"({"opentime":0,"remaining_time":600,"vip":"0","cost":"1","show":"1","info":"Lucky @ got",)"
                      R"("historylist":[{"name":"Ann","gold":5}]})")),
              nullptr);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Lucky Ann got5"}));
}

}  // namespace
