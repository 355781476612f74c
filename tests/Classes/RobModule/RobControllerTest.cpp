/*
 * Drives the plunder controller against a loopback game server and checks the bodies it sends, the
 * state that replies leave in the models, and the notices the plunder store raises. A test scripts
 * a reply with server.answer or sends one unasked with server.push, runs frames until a notice or
 * another sign of arrival, and then reads the models and the copies the observer took. Notices
 * pile up across exchanges, so a test that waits for the same id twice clears the list in between.
 */
#include "Classes/RobModule/RobWorld.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/ToolModel.h"
#include "platform/JavaSide.h"
#include "support/PurchaseReports.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// What the plunder store told, with the data of the notices that carry a record.
class PlunderNotices : public Observer {
public:
    // The notice id decides the type behind the untyped data pointer, so a cast here must match
    // what the store sends with that id. The values are copied, which lets a test read them after
    // the notice is over.
    void updateSelf(void* param) override {
        const ObserverParam* heard = static_cast<ObserverParam*>(param);
        ids.push_back(heard->id);
        if (heard->id == ROB_COUNT_DOWN) countdown.push_back({*frame, *static_cast<int*>(heard->data)});
        if (heard->id == ROB_ENEMY) enemies = *static_cast<std::vector<tagROB_PLAYER_INFO>*>(heard->data);
        if (heard->id == ROB_RECORD) records = *static_cast<std::vector<tagROB_RECORDS_INFO>*>(heard->data);
        if (heard->id == ROB_TEN_RESULT) ten = *static_cast<tagROB_TEN_RESULT*>(heard->data);
        if (heard->id == ROB_MAIN_INFO) main = *static_cast<tagRob_Main_Info*>(heard->data);
    }
    bool has(int id) const {
        for (int one : ids) {
            if (one == id) return true;
        }
        return false;
    }
    std::vector<int> ids;
    std::vector<std::pair<long, int>> countdown;  // frame, seconds
    std::vector<tagROB_PLAYER_INFO> enemies;
    std::vector<tagROB_RECORDS_INFO> records;
    tagROB_TEN_RESULT ten;
    tagRob_Main_Info main;
    // Must be set before the first ROB_COUNT_DOWN, which reads the frame number through it.
    const long* frame = nullptr;
};

// The plunder commands against the loopback game server; the player holds 100 gold.
class RobControllerTest : public RobWorld {
protected:
    // The frame pointer is set before the observer is registered, because a countdown notice
    // dereferences it. The 100 gold covers one shield at the table's 35.
    RobControllerTest() {
        support::answerPurchaseReports();
        MainModel::getInstance()->getMainParam()->gold = 100;
        plunder.frame = &frames;
        model()->addObserver(&plunder);
        connect();
    }

    // Answers `command`, sends, and waits for the store's notice `id`.
    template <class Send>
    bool exchangeFor(int id, int command, const std::string& reply, Send send) {
        // The reply is scripted before the request goes out, so the server has it ready. The wait
        // asks whether the id was heard at any time since the list was last cleared; a leftover
        // from an earlier exchange would satisfy it.
        server.answer(command, reply);
        send();
        return runUntil([&] { return plunder.has(id); });
    }
    // Flattens the recorded onPurchase calls to "name|count|price" and skips other Java calls.
    // std::to_string prints a double with six decimals, so a price of 35 reads "35.000000".
    static std::vector<std::string> purchases() {
        std::vector<std::string> out;
        for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls()) {
            if (call.method != "onPurchase") continue;
            out.push_back(call.args.at(0).asString() + "|" + std::to_string(call.args.at(1).asInt()) + "|" +
                          std::to_string(call.args.at(2).asDouble()));
        }
        return out;
    }

    PlunderNotices plunder;
};

TEST_F(RobControllerTest, BodiesOnTheWire) {
    controller()->handleRobMainInfo();
    controller()->handleRest(2);
    controller()->handleCompose(9001, 0);
    controller()->handleRefreshEnemy(9101);
    controller()->handleRobRecord();
    controller()->handleRobTen();
    // Six commands are sent above, yet the wait is for seven, as the count includes one request
    // besides them. The gold tips test waits for two after a single send on the same basis.
    ASSERT_TRUE(waitForRequests(7));
    EXPECT_EQ(support::textsOf(server, RobController::kMainInfo), (std::vector<std::string>{""}));
    EXPECT_EQ(support::textsOf(server, RobController::kRest), (std::vector<std::string>{R"({"flag":2})"}));
    // Keys are written in alphabetical order, so flag stands before id although the call passes
    // the id first.
    EXPECT_EQ(support::textsOf(server, RobController::kCompose), (std::vector<std::string>{R"({"flag":0,"id":9001})"}));
    EXPECT_EQ(support::textsOf(server, RobController::kRefreshEnemy), (std::vector<std::string>{R"({"fragId":9101})"}));
    EXPECT_EQ(support::textsOf(server, RobController::kRobRecord), (std::vector<std::string>{""}));
    EXPECT_EQ(support::textsOf(server, RobController::kRobTen), (std::vector<std::string>{""}));
}

TEST_F(RobControllerTest, AShieldForGoldBelowThePriceOpensTheGoldTipsAndSendsNothing) {
    // One short of the price of 35, the nearest amount that must be refused.
    MainModel::getInstance()->getMainParam()->gold = 34;
    controller()->handleRest(2);
    bool goldTips = false;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
        goldTips = goldTips || dynamic_cast<CustomGoldTips*>(child) != nullptr;
    }
    EXPECT_TRUE(goldTips);
    // Flag 1 spends a token, so the same 34 gold does not stop it. Its arrival also gives the test
    // a point at which to look: had the flag 2 request gone out first, its body would stand in the
    // list too.
    controller()->handleRest(1);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(support::textsOf(server, RobController::kRest), (std::vector<std::string>{R"({"flag":1})"}));
}

TEST_F(RobControllerTest, AShieldBoughtWithGoldIsReportedAtTheTablePrice) {
    const std::string reply = R"({"result":1,"data":{"gold":65,"avoidamount":2,"avoidtime":1,
        "itemList":[{"id":5,"templateId":10006,"stack":2,"stat":"I"}]}})";
    ASSERT_TRUE(exchangeIgnored(RobController::kRest, reply, [] { controller()->handleRest(2); }));
    // The countdown first tells on its fifth frame. At fifty frames a second, 0.2 seconds are ten
    // frames, enough for that first notice but not for the second one.
    advance(0.2f);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 65);
    EXPECT_EQ(model()->getAvoidamount(), 2);
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(10006), 2);
    EXPECT_EQ(plunder.countdown.at(0).second, 1);
    // The price comes from the table row of 35, while the gold left, 65, is taken from the reply.
    EXPECT_EQ(purchases(), (std::vector<std::string>{"Peace shield|1|35.000000"}));

    // The first purchase already left a ROB_COUNT_DOWN in the list; without clearing it the check
    // below would pass on the old notice.
    plunder.ids.clear();
    ASSERT_TRUE(exchangeIgnored(RobController::kRest, R"({"result":1,"data":{"avoidtime":0}})",
                                [] { controller()->handleRest(1); }));
    advance(0.2f);
    EXPECT_TRUE(plunder.has(ROB_COUNT_DOWN));
    EXPECT_EQ(purchases().size(), 1u) << "a token is no purchase";
}

TEST_F(RobControllerTest, TheMainInfoSetsTokensEnergyAndStartsOnlyALiveShield) {
    controller()->startRestTimer(50);
    // The first notice tells 50 and leaves 49 seconds on the clock. The reply's avoidtime of 0
    // must neither stop nor restart that countdown, so 49 is still expected after it.
    advance(0.2f);
    const std::string reply = R"({"result":1,"data":{"avoidtime":0,"avoidamount":4,"energy":27}})";
    ASSERT_TRUE(exchangeFor(ROB_MAIN_INFO, RobController::kMainInfo, reply, [] { controller()->handleRobMainInfo(); }));
    EXPECT_EQ(plunder.main.avoidamount, 4);
    EXPECT_EQ(model()->getAvoidamount(), 4);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->energy, 27);
    EXPECT_EQ(controller()->getRestSeconds(), 49) << "the running countdown goes on";

    plunder.ids.clear();
    ASSERT_TRUE(exchangeFor(ROB_MAIN_INFO, RobController::kMainInfo, R"({"result":1,"data":{"avoidtime":7}})",
                            [] { controller()->handleRobMainInfo(); }));
    // A positive avoidtime replaces the running countdown. The value is still the full 7, because
    // the new countdown has not yet reached its fifth frame.
    EXPECT_EQ(controller()->getRestSeconds(), 7);
}

TEST_F(RobControllerTest, TheCountdownTellsEachSecondFromTheFifthFrameAndStopsAtZero) {
    controller()->startRestTimer(9);
    // Two frames pass, fewer than the five before a first notice, so the countdown from 9 is
    // replaced before it has told anything.
    advance(0.04f);
    const long start = frames;
    controller()->startRestTimer(3);
    // Four seconds are 200 frames. Notices fall on frame 5 and then every 50 frames, so the one
    // for zero, at 5 + 3 * 50 = 155, lies well inside.
    advance(4.0f);
    ASSERT_EQ(plunder.countdown.size(), 4u) << "the second start replaced the first";
    const int values[] = {3, 2, 1, 0};
    const long offsets[] = {5, 55, 105, 155};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(plunder.countdown[i].first - start, offsets[i]) << i;
        EXPECT_EQ(plunder.countdown[i].second, values[i]) << i;
    }
}

// One fight id comes with the whole opponent list. An enemyId of 501 gives enemyKind 1, and an
// enemyId of 0, being below one, gives -1.
TEST_F(RobControllerTest, OpponentsWithTheirFightIdARobotBelowOne) {
    const std::string reply = R"({"result":1,"data":{"fightId":6006,"playerList":[
        {"name":"Cy","enemyId":501,"atk":900,"pro":3,"petResId":801,"level":22,"matrixIds":[{"id":200101,"stars":2}]},
        {"name":"Bot","enemyId":0,"pro":4}]}})";
    ASSERT_TRUE(exchangeFor(ROB_ENEMY, RobController::kRefreshEnemy, reply, [] { controller()->handleRefreshEnemy(9101); }));
    EXPECT_EQ(model()->getRobFightId(), 6006);
    ASSERT_EQ(model()->getRobEnemyInfo().size(), 2u);
    const tagROB_PLAYER_INFO& player = model()->getRobEnemyInfo()[0];
    EXPECT_EQ(player.enemyKind, 1);
    EXPECT_EQ(player.level, 22);
    EXPECT_EQ(player.matrixIds.at(0).id, 200101);
    // The robot's entry has no level and no petResId, which shows the defaults: level 1 and
    // petResId -1.
    const tagROB_PLAYER_INFO& robot = model()->getRobEnemyInfo()[1];
    EXPECT_EQ(robot.enemyKind, -1);
    EXPECT_EQ(robot.level, 1);
    EXPECT_EQ(robot.petResId, -1);
    EXPECT_TRUE(robot == 0);
    EXPECT_EQ(plunder.enemies.size(), 2u);
}

// The reply carries item ids without names; the name is looked up in the tool table, so 9101
// becomes "Crown piece 1". Item 0 has no row there and gets an empty name instead of being
// dropped. The records are read from the notice's data.
TEST_F(RobControllerTest, RecordsAreNamedAndNotKept) {
    const std::string reply = R"({"result":1,"data":{"recordList":[
        {"nickname":"Cy","id":3,"itemId":9101,"amount":1,"succflag":1,"flag":0,"datetime":"05-01 10:00"},
        {"nickname":"Bo","itemId":0,"flag":1}]}})";
    ASSERT_TRUE(exchangeFor(ROB_RECORD, RobController::kRobRecord, reply, [] { controller()->handleRobRecord(); }));
    ASSERT_EQ(plunder.records.size(), 2u);
    EXPECT_EQ(plunder.records[0].itemName, "Crown piece 1");
    EXPECT_EQ(plunder.records[0].datetime, "05-01 10:00");
    EXPECT_EQ(plunder.records[1].itemName, "");
    EXPECT_EQ(plunder.records[1].flag, 1);
}

TEST_F(RobControllerTest, RobTenRepliesAskedOrNotReadAlike) {
    const std::string reply = R"({"result":1,"data":{"robflag":1,"fragId":9102,"fragAmount":1,"costEnergy":12,
        "getCoin":300,"getExp":40,"coin":1300,"times":2,
        "itemList":[{"id":7,"templateId":10006,"stack":3,"stat":"I"}],
        "getItemList":[[{"id":9102,"amount":1},{"id":9102,"amount":5},{"id":11002,"amount":300}],[]]}})";
    for (int command : {RobController::kRobTen, RobController::kRobTenResult}) {
        SCOPED_TRACE(command);
        // Both passes expect the same values, so the list and the stored result are emptied first;
        // otherwise the pushed pass could succeed on what the asked pass left behind.
        plunder.ids.clear();
        plunder.ten = tagROB_TEN_RESULT();
        server.answer(RobController::kRobTen, reply);
        if (command == RobController::kRobTen) {
            controller()->handleRobTen();
        } else {
            server.push(command, reply);
        }
        ASSERT_TRUE(runUntil([&] { return plunder.has(ROB_TEN_RESULT); }));
        const tagROB_TEN_RESULT& ten = plunder.ten;
        EXPECT_EQ(ten.fragName, "Crown piece 2");
        EXPECT_EQ(ten.costEnergy, 12);
        EXPECT_EQ(ten.times, 2);
        ASSERT_EQ(ten.results.size(), 2u);
        // The coin and experience totals of the reply go to the first result alone. The second,
        // whose item list is empty, keeps zeros, and attempts are numbered from 1.
        const tagROB_RESULT_INFO& first = ten.results.at(0);
        EXPECT_EQ(first.attempt, 1);
        EXPECT_EQ(first.getCoin, 300);
        EXPECT_EQ(first.getExp, 40);
        // Item 9102 is listed with 1 and then with 5; the map keeps 1, neither the later amount
        // nor the sum of 6.
        EXPECT_EQ(first.items, (std::map<int, int>{{9102, 1}, {11002, 300}})) << "a repeated id keeps its first amount";
        const tagROB_RESULT_INFO& empty = ten.results.at(1);
        EXPECT_EQ(empty.attempt, 2);
        EXPECT_EQ(empty.getCoin, 0);
        EXPECT_EQ(empty.getExp, 0);
        EXPECT_EQ(empty.costEnergy, 0);
        // The reply has no avoidamount. The 3 is the stack of item 10006 in itemList, so the items
        // must be taken in before the tokens are counted. Reading the same entry again in the
        // second pass leaves 3, not 6.
        EXPECT_EQ(model()->getAvoidamount(), 3) << "the tokens held";
        EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 1300);
    }
}

TEST_F(RobControllerTest, ComposeAndPushRefreshTheItemsFirst) {
    ASSERT_TRUE(exchangeFor(ROB_COMPOSE, RobController::kCompose,
                            R"({"result":1,"data":{"itemList":[{"id":8,"templateId":9001,"stack":1,"stat":"I"}]}})",
                            [] { controller()->handleCompose(9001, 0); }));
    // Read as soon as the notice is heard, so the item has to be in the store by then; a listener
    // that redraws on the notice depends on the same order.
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(9001), 1);
    server.push(RobController::kRobPush,
                R"({"result":1,"data":{"itemList":[{"id":9,"templateId":9103,"stack":2,"stat":"I"}]}})");
    ASSERT_TRUE(runUntil([&] { return plunder.has(ROB_TOOLS_CHIPS); }));
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(9103), 2);
    // The exact list shows that neither exchange raised a second notice.
    EXPECT_EQ(plunder.ids, (std::vector<int>{ROB_COMPOSE, ROB_TOOLS_CHIPS}));
}

TEST_F(RobControllerTest, RefusedRepliesAndOtherCommandsChangeNothing) {
    // A value different from the 9 in the refused reply, so that taking it over by mistake would
    // show.
    model()->setRobFightId(5);
    server.push(RobController::kRefreshEnemy, R"({"result":0,"msg":"Busy","data":{"fightId":9}})");
    server.push(14041, R"({"result":1,"data":{"itemList":[{"id":9,"templateId":9103,"stack":2,"stat":"I"}]}})");
    server.push(99004, R"({"result":1,"data":{"itemList":[{"id":9,"templateId":9103,"stack":2,"stat":"I"}]}})");
    // 99004 is pushed last on the same connection, so once it has been heard the two messages
    // before it have been delivered as well. Checking earlier could pass just because nothing had
    // arrived yet.
    ASSERT_TRUE(runUntil([&] { return recorder.has(99004); }));
    EXPECT_EQ(model()->getRobFightId(), 5);
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(9103), 0);
    EXPECT_TRUE(plunder.ids.empty());
}

}  // namespace
