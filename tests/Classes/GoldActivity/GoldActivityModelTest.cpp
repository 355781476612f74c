/*
 * Checks the gold activity store without a screen: how replies and broadcasts change it, how the
 * server clock counts it down and which notices follow. Data enters through the controller from a
 * scripted server and is read back from the model, while an observer records the notice ids. The
 * clock is moved by hand one second at a time, so the order of ticks and the opening can be
 * compared exactly. Tests that load a table first clear the recorded ids when only later notices
 * matter.
 */
#include "Classes/Communication/LinkFixture.h"
#include "GoldActivity/GoldActivityController.h"
#include "GoldActivity/GoldActivityModel.h"
#include "MainModule/MainModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Time/LocalTimer.h"
#include "support/ServerClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kNow = 1767225600;
constexpr int kPlayerId = 77;

// Stores ids in the order told, because several tests depend on which of two notices comes first.
struct Notices : Observer {
    void updateSelf(void* param) override { ids.push_back(static_cast<ObserverParam*>(param)->id); }
    std::vector<int> ids;
};

std::string ok(const std::string& data) { return R"({"result":1,"data":)" + data + "}"; }

// `openSec` is the time until the activity opens and `remainingSec` the time until it ends. `rest`
// follows a finished value, so it must begin with a comma or be empty.
std::string table(int openSec, int remainingSec, const std::string& rest = "") {
    return ok(R"({"opentime":)" + std::to_string(openSec) + R"(,"remaining_time":)" + std::to_string(remainingSec) +
              R"(,"drawcount":1,"changgold":40,"vip":"0|2|5","cost":"10|20|50","show":"100|200|500","tips":"Rules",)"
              R"("info":"@ won @ gold")" +
              rest + "}");
}

// The name goes in unescaped and must not contain quotes or backslashes.
std::string broadcast(int id, const std::string& name, int gold) {
    return ok(R"({"id":)" + std::to_string(id) + R"(,"name":")" + name + R"(","gold":)" + std::to_string(gold) + "}");
}

// The gold activity store against the loopback game server; the player is role 77.
class GoldActivityModelTest : public linktest::LinkTest {
protected:
    GoldActivityModelTest() {
        // The store tells the player's own broadcast from those of others by this id.
        MainModel::getInstance()->getMainParam()->id = kPlayerId;
        MainModel::getInstance()->getMainParam()->gold = 500;
        clock.start(kNow);
        connect();
        model()->addObserver(&notices);
    }
    ~GoldActivityModelTest() override {
        // existingInstance() avoids creating a model just to take the observer off it.
        if (GoldActivityModel* existing = GoldActivityModel::existingInstance()) existing->removeObserver(&notices);
        GoldActivityController::destroyInstance();
        GoldActivityModel::destroyInstance();
    }

    static GoldActivityModel* model() { return GoldActivityModel::getInstance(); }

    // The reply of `command`, answered to the request the store makes or pushed as the
    // server broadcasts it.
    void receive(int command, const std::string& json) {
        // The record's size is taken before anything is sent, so an earlier reply cannot satisfy
        // the wait.
        const size_t before = recorder.heard.size();
        // Makes sure that the controller exists before a broadcast is pushed, since no request
        // would create it.
        GoldActivityController::getInstance();
        if (command == GoldActivityController::kOtherChangeGold) {
            server.push(command, json);
        } else {
            // Replies for commands other than the two below are registered but not requested, so
            // waiting for one would fail.
            server.answer(command, json);
            if (command == GoldActivityController::kTableInfo) GoldActivityController::getTableInfo();
            if (command == GoldActivityController::kChangeGold) GoldActivityController::changeGold();
        }
        ASSERT_TRUE(runUntil([&] { return recorder.heard.size() > before; }));
    }
    std::vector<std::string> results() const {
        std::vector<std::string> out;
        // Formats a result as "name:gold", for example "D:4".
        for (const OtherPlayerChange& result : model()->getOtherChange()) out.push_back(result.at(0) + ":" + result.at(1));
        return out;
    }

    support::ServerClock clock;
    Notices notices;
};

TEST_F(GoldActivityModelTest, AnOpenTableOpensBeforeItIsAnnounced) {
    receive(GoldActivityController::kTableInfo, table(0, 10));
    // The order matters to observers: on hearing that the table is there they already find the
    // activity open.
    EXPECT_EQ(notices.ids, (std::vector<int>{GOLD_ACTIVITY_OPENED, GOLD_ACTIVITY_TABLE}));
    EXPECT_EQ(model()->getOpenTimeSec(), 0);
    EXPECT_TRUE(model()->isLoaded());
    EXPECT_EQ(model()->getGoldNum(), 40);
    // One of three draws is used and time remains, so a draw is left.
    EXPECT_TRUE(model()->isHaveChange());
}

TEST_F(GoldActivityModelTest, TheOpeningCountdownOpensAtItsLastTickAndEveryTickIsTold) {
    receive(GoldActivityController::kTableInfo, table(3, 10));
    notices.ids.clear();
    for (int second = 1; second <= 3; ++second) clock.tickAt(kNow + second);
    // The third tick brings the opening time to zero, and the opening is told before that same
    // tick's own notice.
    EXPECT_EQ(notices.ids, (std::vector<int>{GOLD_ACTIVITY_TICK, GOLD_ACTIVITY_TICK, GOLD_ACTIVITY_OPENED,
                                             GOLD_ACTIVITY_TICK}));
    // The remaining time runs during the wait for the opening too: 10 minus 3 ticks is 7.
    EXPECT_EQ(model()->getActOverSec(), 7);
    // Ticks 11 and 12 come after the end and must leave the time at 0, not below it.
    for (int second = 4; second <= 12; ++second) clock.tickAt(kNow + second);
    EXPECT_EQ(model()->getActOverSec(), 0);
    // Two draws are still unused, but none counts once the time is over.
    EXPECT_FALSE(model()->isHaveChange());
}

TEST_F(GoldActivityModelTest, TheHistoryListsItsLastElementFirstAndLaterResultsKeepFour) {
    receive(GoldActivityController::kTableInfo,
            table(0, 10, R"(,"historylist":[{"name":"A","gold":1},{"name":"B","gold":2},{"name":"C","gold":3}])"));
    // The reply's last element comes first here, while later broadcasts are appended at the end.
    EXPECT_EQ(results(), (std::vector<std::string>{"C:3", "B:2", "A:1"}));
    receive(GoldActivityController::kOtherChangeGold, broadcast(5, "D", 4));
    EXPECT_EQ(results(), (std::vector<std::string>{"C:3", "B:2", "A:1", "D:4"})) << "three only append";
    receive(GoldActivityController::kOtherChangeGold, broadcast(6, "E", 5));
    EXPECT_EQ(results(), (std::vector<std::string>{"B:2", "A:1", "D:4", "E:5"})) << "four drop the oldest";
    notices.ids.clear();
    receive(GoldActivityController::kOtherChangeGold, broadcast(kPlayerId, "Me", 90));
    EXPECT_EQ(results(), (std::vector<std::string>{"B:2", "A:1", "D:4", "E:5"})) << "the own result waits";
    // The notice comes at once although the list has not changed yet.
    EXPECT_EQ(notices.ids, (std::vector<int>{GOLD_ACTIVITY_RESULTS}));
    // Releases the held result: "Me:90" joins at the end and B, the oldest of four, drops out.
    model()->getMoney();
    EXPECT_EQ(results(), (std::vector<std::string>{"A:1", "D:4", "E:5", "Me:90"}));
    model()->getMoney();
    EXPECT_EQ(results(), (std::vector<std::string>{"A:1", "D:4", "E:5", "Me:90"})) << "no own result, nothing added";
}

TEST_F(GoldActivityModelTest, ADrawSetsTheGoldTheWinAndTheCount) {
    receive(GoldActivityController::kTableInfo, table(0, 10));
    notices.ids.clear();
    receive(GoldActivityController::kChangeGold, ok(R"({"curGold":470,"changegold":180,"drawcount":2})"));
    // The player's gold is replaced by curGold, not reduced by a price or raised by the win.
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 470);
    EXPECT_EQ(model()->getGoldNum(), 180);
    EXPECT_EQ(model()->getChangeCount(), 2);
    EXPECT_EQ(notices.ids, (std::vector<int>{GOLD_ACTIVITY_OWN_DRAW}));
}

TEST_F(GoldActivityModelTest, RepliesThatDoNotParseChangeNothingAndARefusedDrawIsTold) {
    receive(GoldActivityController::kTableInfo, table(0, 10));
    notices.ids.clear();
    server.push(GoldActivityController::kChangeGold, "{not json");
    server.push(GoldActivityController::kOtherChangeGold, R"({"result":1,"data":)");
    // A marker sent after the two broken replies. Once it is heard they have been delivered as
    // well, so the checks that nothing changed are not made too early.
    server.push(9999, R"({"result":1})");
    ASSERT_TRUE(runUntil([&] { return recorder.has(9999); }));
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 500);
    EXPECT_TRUE(results().empty());
    EXPECT_TRUE(notices.ids.empty());
    receive(GoldActivityController::kChangeGold, R"({"result":0,"msg":"No"})");
    EXPECT_EQ(notices.ids, (std::vector<int>{GOLD_ACTIVITY_DRAW_REFUSED}));
    // Still the drawcount of 1 from the table; a refusal uses up no draw.
    EXPECT_EQ(model()->getChangeCount(), 1);
}

TEST_F(GoldActivityModelTest, AVipCellOfMinusOneLeavesNoDraw) {
    // A cell of "-1" stands for an empty list, so even draw 0 with time left does not exist.
    receive(GoldActivityController::kTableInfo,
            ok(R"({"opentime":0,"remaining_time":10,"drawcount":0,"vip":"-1","cost":"-1","show":"-1"})"));
    EXPECT_FALSE(model()->isHaveChange());
    EXPECT_TRUE(model()->getGoldTbale().vip.empty());
}

}  // namespace
