/*
 * Drives the guild building window against a scripted server and checks its figures, its refusals
 * on the device and the messages it sends. The fixture writes the layouts, connects, then loads
 * the guild and the hall's building data through two replies; the window draws from that shared
 * state, so building() has to come before open(). The tests tap real buttons and read the outcome
 * from the window's ui struct, from the tips and from the bodies the server received. Message
 * counts run on through a whole test, so checks on repeated requests compare with a count taken
 * just before the press.
 */
#include "Classes/GroupModule/GuildWorld.h"
#include "GroupModule/Screens/MyGroupBuildLayer.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/fixtures/GuildLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using support::parsed;

// The hall at level 1 (100 experience to go), the guild at 3 of 9 donations, the player
// at 1 of 2 with 1000 gold and 1000 coins; donations cost 1000 coins, 50 and 100 gold.
class MyGroupBuildLayerTest : public GuildTest {
protected:
    MyGroupBuildLayerTest() {
        EXPECT_TRUE(support::writeGuildLayouts(folder.packageRoot()));
        connect();
        player()->coin = 1000;
        guild()->setTempBuildType(BUILD_HALL);
        building(R"({"gold":1000,"coin":1000,"credit":40,"maxTimes":2,"curTimes":1,"maxDonate":9,"curDonate":3,)"
                 R"("curExp":50,"level":1})");
    }

    // The guild reply, then a 30015 reply of `data` for the hall.
    void building(const std::string& data) {
        // `data` is pasted unquoted into the second reply, so it has to be a complete JSON object.
        // The guild reply goes first because the building figures belong to a guild already
        // loaded.
        exchange(MyGroupController::kGroupMain,
                 R"({"result":1,"data":{"bangPai":{"bangpai":{"level":1,"storeLvl":1}}}})",
                 [] { commands()->sendGetGroupMainMsg(); });
        exchange(MyGroupController::kBuildInfo, R"({"result":1,"data":)" + data + "}",
                 [] { commands()->sendGetBuildInfoMsg(BUILD_HALL); });
    }
    MyGroupBuildLayer* open() {
        MyGroupBuildLayer* layer = support::present(MyGroupBuildLayer::create(BUILD_HALL), "MyGroupBuildLayer");
        // The window stays on the running scene until it closes or the test removes it, so a test
        // that opens several in turn has to take each one down.
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        return layer;
    }
    void press(engine::ui::Widget* button) {
        // ASSERT_NE returns from this helper alone: with a null button the test is marked failed
        // but runs on after press().
        ASSERT_NE(button, nullptr);
        engine::tap(support::aimAt(button));
        frame();
    }
    static std::string text(engine::ui::Text* label) { return label ? label->getString() : "<none>"; }
    // Counts the messages with this command since the server started, not since the last press.
    size_t sent(int command) const { return support::textsOf(server, command).size(); }
};

// The expected figures all come from the constructor's reply and the tables, so a change to either
// has to be carried over here.
TEST_F(MyGroupBuildLayerTest, TheWindowShowsTheBuildingTheGuildsDayAndTheThreeDonations) {
    const tagUI_GroupBuild& ui = open()->getUi();
    EXPECT_FLOAT_EQ(ui.shopExpBar->getPercent(), 50.0f);
    EXPECT_EQ(text(ui.shopExpText), "50/100");
    // 3 of 9 donations is 33.33 percent, which has no exact float, hence the tolerance; 50 of 100
    // experience above is exact.
    EXPECT_NEAR(ui.todayExpBar->getPercent(), 100.0f / 3, 1e-4);
    EXPECT_EQ(text(ui.todayExpText), "3/9");
    // The tip describes the level after the current one: level 1 shows "hall 2", and level 2 shows
    // "hall 3" in the reply test below.
    EXPECT_EQ(text(ui.labTips), "hall 2");
    EXPECT_EQ(text(ui.labName), "Hall");
    EXPECT_EQ(text(ui.labLevel), "Lv1");
    EXPECT_EQ(text(ui.labTips2), "Donations left") << "the layout's own caption";
    // The label counts what is left, maxTimes minus curTimes: 2 - 1 gives "1/2", and 2 - 2 gives
    // "0/2".
    EXPECT_EQ(text(ui.labTime), "1/2");
    EXPECT_EQ(ui.labTime->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(ui.pnlBuilding->getChildrenCount(), 1u) << "the icon";
    // One row for each donation, in the order experience, popularity, cost. The row index is the
    // same option number that the next test presses.
    const char* expected[3][3] = {{"+10", "+1", "1000"}, {"+60", "+5", "50"}, {"+150", "+9", "100"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text(ui.donations[i].labExp), expected[i][0]);
        EXPECT_EQ(text(ui.donations[i].labPopularity), expected[i][1]);
        EXPECT_EQ(text(ui.donations[i].labCost), expected[i][2]);
        EXPECT_EQ(ui.donations[i].labExp->getColor(), engine::Color3B(255, 238, 49));
    }
}

// Refusals have to happen before anything is sent, so each case checks both the tip and the
// message count.
TEST_F(MyGroupBuildLayerTest, DonationsAreCheckedAgainstTheAllowanceAndTheFundsBeforeSending) {
    struct Case {
        const char* what;
        int curTimes, coin, gold;
        int option;  // 0 common, 1 high, 2 money
        // An empty tip marks a case that passes the checks and reaches the server.
        const char* tip;
    };
    // The refusals for funds sit one below the price (999, 49, 99) and the "exact" cases on it,
    // with the other currency at 0 to show that it is not needed. The "none left" cases have ample
    // funds, so the allowance alone can refuse them.
    const Case cases[] = {
        {"none left", 2, 1000, 1000, 0, "None left"}, {"none left", 2, 1000, 1000, 1, "None left"},
        {"none left", 2, 1000, 1000, 2, "None left"}, {"a coin short", 1, 999, 1000, 0, "Few coins"},
        {"a gold short", 1, 1000, 49, 1, "Few gold"}, {"a gold short", 1, 1000, 99, 2, "Few gold"},
        {"exact", 1, 1000, 0, 0, ""},                 {"exact", 1, 0, 50, 1, ""},
        {"exact", 1, 0, 100, 2, ""},
    };
    server.answer(MyGroupController::kDonateBuild, R"({"result":1,"data":{"maxTimes":2,"curTimes":2}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.option));
        // The funds under test arrive in this reply, so every case replaces the amounts the
        // constructor set.
        building(R"({"gold":)" + std::to_string(c.gold) + R"(,"coin":)" + std::to_string(c.coin) +
                 R"(,"maxTimes":2,"curTimes":)" + std::to_string(c.curTimes) + R"(,"maxDonate":9,"curExp":50,"level":1})");
        MyGroupBuildLayer* layer = open();
        if (c.curTimes == 2) {
            EXPECT_EQ(text(layer->getUi().labTime), "0/2");
            EXPECT_EQ(layer->getUi().labTime->getColor(), engine::Color3B(255, 54, 7));
        }
        const size_t before = sent(MyGroupController::kDonateBuild);
        // Drops the replies heard for earlier cases; otherwise has() below could be satisfied by
        // an old donation.
        recorder.heard.clear();
        press(layer->getUi().donations[c.option].btnDonate);
        if (*c.tip != '\0') {
            EXPECT_EQ(support::takeTip(), c.tip);
            // Gives a message sent by mistake one more frame to show up in the count.
            frame();
            EXPECT_EQ(sent(MyGroupController::kDonateBuild), before);
        } else {
            ASSERT_TRUE(runUntil([&] { return recorder.has(MyGroupController::kDonateBuild); }));
            // The wire numbers the donations from 1 while the options start at 0: option 2, the
            // 100 gold one, goes out as itemType 3.
            EXPECT_EQ(bodies(MyGroupController::kDonateBuild).back(),
                      parsed(R"({"flag":1,"itemType":)" + std::to_string(c.option + 1) + "}"));
            EXPECT_EQ(support::takeTip(), "Thanks");
        }
        // Takes this window away so that it does not share the scene with the next case's window.
        layer->removeFromParent();
    }
}

// A donation reply carries the building's new state, and the open window has to redraw from it
// without being opened again.
TEST_F(MyGroupBuildLayerTest, ADonationsReplyRedrawsTheFiguresAndClosingThenAsksForTheGuild) {
    MyGroupBuildLayer* layer = open();
    // Option 1 costs 50 gold, so the reply brings the gold from 1000 down to 950. It also raises
    // the hall to level 2, which moves the experience bar to a new whole.
    exchange(MyGroupController::kDonateBuild,
             R"({"result":1,"data":{"gold":950,"coin":1000,"maxTimes":2,"curTimes":2,"maxDonate":9,"curDonate":4,)"
             R"("curExp":5,"level":2}})",
             [&] { press(layer->getUi().donations[1].btnDonate); });
    EXPECT_EQ(support::takeTip(), "Thanks");
    const tagUI_GroupBuild& ui = layer->getUi();
    EXPECT_EQ(text(ui.shopExpText), "5/200");
    // 5 of the 200 that level 2 needs is 2.5 percent.
    EXPECT_FLOAT_EQ(ui.shopExpBar->getPercent(), 2.5f);
    EXPECT_EQ(text(ui.todayExpText), "4/9");
    EXPECT_EQ(text(ui.labLevel), "Lv2");
    EXPECT_EQ(text(ui.labTips), "hall 3");
    EXPECT_EQ(text(ui.labTime), "0/2");

    // Taken before closing, because the guild was already requested once by the fixture.
    const size_t asked = sent(MyGroupController::kGroupMain);
    press(ui.btnClose);
    ASSERT_TRUE(runUntil([&] { return sent(MyGroupController::kGroupMain) > asked; }));
    frame();  // the request may reach the server within the press's own frame
    // Compares addresses and does not dereference `layer`, so it can be called after the window
    // has been destroyed.
    const auto shown = [&] {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (child == layer) return true;
        }
        return false;
    };
    EXPECT_FALSE(shown()) << "gone by the frame after the press";
}

// Closing looks at whether a donate button was pressed, not at whether a donation went through:
// with no coins the press is refused on the device, yet closing still reloads the guild.
TEST_F(MyGroupBuildLayerTest, ClosingAsksForTheGuildOnlyAfterADonatePressEvenARefusedOne) {
    for (const bool pressed : {false, true}) {
        SCOPED_TRACE(pressed);
        building(R"({"coin":0,"gold":0,"maxTimes":2,"curTimes":1,"curExp":50,"level":1})");
        MyGroupBuildLayer* layer = open();
        if (pressed) {
            press(layer->getUi().donations[0].btnDonate);
            EXPECT_EQ(support::takeTip(), "Few coins");
        }
        // Counted after building(), which requests the guild itself and would otherwise be taken
        // for the window's own request.
        const size_t asked = sent(MyGroupController::kGroupMain);
        press(layer->getUi().btnClose);
        // A marker: what the window sent went out before it.
        exchange(MyGroupController::kApplicants, R"({"result":1,"data":{}})", [] { commands()->sendGetApplicantMsg(); });
        EXPECT_EQ(sent(MyGroupController::kGroupMain), asked + (pressed ? 1 : 0));
    }
}

// Covers the two wholes that cannot be divided by: a levelExp of -1 and a maxDonate of 0.
TEST_F(MyGroupBuildLayerTest, BarsWithoutAWholeNeverDivideByZero) {
    // Row 101 is the hall at level 1. The file has to be written before the data singleton is
    // dropped, since the instance made next is the one that reads it.
    folder.writePackageTable(DATA_BUILDING, "id,resId,levelExp,buildingName,current,next,reset\n101,11,-1,Hall,top,,0\n");
    DataManager::destroyInstance();
    building(R"({"maxTimes":2,"curTimes":0,"maxDonate":0,"curDonate":0,"curExp":7,"level":1})");
    const tagUI_GroupBuild& ui = open()->getUi();
    // Without a next level the bar is full whatever curExp is, while a daily cap of 0 leaves its
    // bar empty. The text still prints the table's own number.
    EXPECT_FLOAT_EQ(ui.shopExpBar->getPercent(), 100.0f) << "the top level";
    EXPECT_FLOAT_EQ(ui.todayExpBar->getPercent(), 0.0f) << "no cap today";
    EXPECT_EQ(text(ui.shopExpText), "7/-1");
}

}  // namespace
