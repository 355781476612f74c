/*
 * Sends the maze commands to the loopback server and checks what each reply does to the stores and
 * to the board. A test puts starting values into MazeModel and MainModel, lets deliver() answer
 * one command, and then compares the stores with the calls noted by a recording board. Replies to
 * event commands are read against the event id held in the model and its row in the event table,
 * so that id must be set first. A refused or malformed reply leaves the stores alone and reaches
 * the board as a failure with the command's number. The stores are kept up to date even when no
 * board is attached.
 */
#include "Classes/ArenaModule/ArenaWorld.h"
#include "SDK/TalkingData.h"
#include "TowerModule/IMazeView.h"
#include "TowerModule/MazeController.h"
#include "TowerModule/MazeModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "platform/JavaSide.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A board that writes down what it was told.
class BoardRecord : public IMazeView {
public:
    void onGetAllMazesResult(const int& result) override { calls.push_back("all " + std::to_string(result)); }
    void onRandomRoadResult(const int& result) override { calls.push_back("road " + std::to_string(result)); }
    void onOpenBoxResult(const int& boxId) override { calls.push_back("box " + std::to_string(boxId)); }
    void onOpenUnCompleteBoxResult(const int&) override { calls.push_back("uncomplete"); }
    void onOpenBoxEndResult() override { calls.push_back("box end"); }
    void onRewardResult(_Maze_ReWard_Show shown) override {
        reward = shown;
        calls.push_back("reward");
    }
    void onRewardOpenCardResult(ChoosedItemReward shown) override {
        card = shown;
        calls.push_back("card");
    }
    void gotoFirst() override { calls.push_back("first"); }
    void onRequestFailed(int command) override { calls.push_back("failed " + std::to_string(command)); }

    std::vector<std::string> calls;
    _Maze_ReWard_Show reward;
    ChoosedItemReward card;
};

// Turns rewards into plain nested vectors, which gtest can compare and print as a whole.
std::vector<std::vector<int>> pairsOf(const std::vector<MazeRewardInfo>& list) {
    std::vector<std::vector<int>> out;
    for (const MazeRewardInfo& one : list) out.push_back({one.id, one.amount});
    return out;
}

std::vector<std::vector<int>> piecesOf(const std::vector<MazeMapItem>& list) {
    std::vector<std::vector<int>> out;
    for (const MazeMapItem& one : list) out.push_back({one.id, one.count});
    return out;
}

// The maze commands against the loopback server. Event 31 is an offer of 3001 x2 for 50
// gold, 32 a fight, 33 an offer whose cell is short; 99 has no row.
class MazeControllerTest : public ArenaWorld {
protected:
    MazeControllerTest() {
        folder.writePackageTable(DATA_MAZ_THING,
                                 "id,type,goldItem,fightId\n31,4,\"3001,2,50\",0\n32,1,-1,700\n33,4,\"3001,2\",0\n");
        // Makes the tables load again, now with the event rows written above.
        DataManager::getInstance()->resetAll();
        // Analytics reports go out as calls to a static Java method. The stub gives them something
        // to call, and rewardReports() later reads the recorded arguments.
        platform::JavaSide::getInstance()->setStaticMethod(
            TalkingData::kJavaClass, "onReward", "(DLjava/lang/String;)V",
            [](const std::vector<platform::JavaValue>&) { return platform::JavaValue(); });
        // A known start of 10 gold makes the reported rise predictable.
        MainModel::getInstance()->getMainParam()->gold = 10;
        controller()->onSetView(&board);
        connect();
    }
    ~MazeControllerTest() override {
        // The controller holds a pointer to `board`. It goes here, in the destructor body, which
        // runs before the members are destroyed.
        MazeController::destroyInstance();
        MazeModel::destroyInstance();
    }

    // These accessors are static so that lambdas without a capture can use them.
    static MazeController* controller() { return MazeController::getInstance(); }
    static MazeModel* model() { return MazeModel::getInstance(); }
    static MazeInfoParam& maze() { return MazeModel::getInstance()->getMazeInfos(); }
    // Answers, sends, and waits until the link delivered the reply.
    template <class Send>
    bool deliver(int command, const std::string& reply, Send send) {
        return exchangeIgnored(command, reply, send);
    }
    // The amounts reported to analytics as rewards.
    static std::vector<double> rewardReports() {
        std::vector<double> amounts;
        for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls()) {
            if (call.method == "onReward") amounts.push_back(call.args.at(0).asDouble());
        }
        return amounts;
    }

    BoardRecord board;
};

TEST_F(MazeControllerTest, BodiesOnTheWireAndTheBoxBodyLogged) {
    controller()->onGetAllMazes();
    controller()->onRandomRoad();
    controller()->onGetEventThingInfo(31);
    controller()->onOpenBox(5);
    controller()->onOpenMapBox(8, 2);
    controller()->onOpenBoxEnd();
    // Six commands are sent above. The count of seven takes in what was recorded since connect(),
    // as this fixture does not clear the records.
    ASSERT_TRUE(waitForRequests(7));
    // A command without parameters sends an empty body, not an empty object.
    EXPECT_EQ(support::textsOf(server, MazeController::kGetAllMazes), (std::vector<std::string>{""}));
    EXPECT_EQ(support::textsOf(server, MazeController::kRandomRoad), (std::vector<std::string>{""}));
    EXPECT_EQ(support::textsOf(server, MazeController::kEventThingInfo), (std::vector<std::string>{R"({"eventId":31})"}));
    EXPECT_EQ(support::textsOf(server, MazeController::kOpenBox), (std::vector<std::string>{R"({"mapId":5})"}));
    EXPECT_EQ(support::textsOf(server, MazeController::kOpenMapBox), (std::vector<std::string>{R"({"boxId":8,"pos":2})"}));
    EXPECT_EQ(support::textsOf(server, MazeController::kOpenBoxEnd), (std::vector<std::string>{""}));
    EXPECT_TRUE(logs.contains(R"({"mapId":5})"));
}

TEST_F(MazeControllerTest, AllMazesRefillTheStoreAndReportAGoldRiseAsAReward) {
    // Old entries are planted in both lists, so a reply that appended instead of replacing would
    // show.
    maze().maplist.push_back({1, 1});
    maze().boxItemList.push_back({1, 1, 1});
    // Taken before the request, as a lower bound for receivedAt. That is a stamp of the local
    // clock, while nowdate is the server's time.
    const long before = secondNow();
    const std::string reply = R"({"result":1,"data":{"nowdate":1767139200,"id":3,"movePower":12,"needTime":600,
        "buyTime":90,"drawItemId":3001,"drawCount":2,"goldPrice":50,"gold":80,"openBoxId":4,
        "maplist":[{"id":5,"count":1},{"id":6,"count":0}],"boxItemList":[{"id":3001,"count":1,"pos":2}]}})";
    ASSERT_TRUE(deliver(MazeController::kGetAllMazes, reply, [] { controller()->onGetAllMazes(); }));
    EXPECT_EQ(board.calls, (std::vector<std::string>{"all 1"}));
    const MainParam* player = MainModel::getInstance()->getMainParam();
    EXPECT_EQ(player->mazeId, 3);
    EXPECT_EQ(player->movePower, 12);
    EXPECT_EQ(player->gold, 80);
    // The gold rises from 10 to 80, so 70 is reported, the difference and not the new total.
    EXPECT_EQ(rewardReports(), (std::vector<double>{70}));
    EXPECT_EQ(controller()->getLoginServerTime(), 1767139200);
    EXPECT_EQ(maze().needTime, 600);
    EXPECT_EQ(maze().buyTime, 90);
    EXPECT_GE(maze().receivedAt, before);
    EXPECT_EQ(maze().openBoxId, 4);
    // A piece with count 0 keeps its entry in the list.
    EXPECT_EQ(piecesOf(maze().maplist), (std::vector<std::vector<int>>{{5, 1}, {6, 0}}));
    ASSERT_EQ(maze().boxItemList.size(), 1u);
    EXPECT_EQ(maze().boxItemList[0].pos, 2);

    // Empty lists in a reply clear the stored ones. This reply carries no gold, and no second
    // report is added.
    ASSERT_TRUE(deliver(MazeController::kGetAllMazes, R"({"result":1,"data":{"id":3,"maplist":[],"boxItemList":[]}})",
                        [] { controller()->onGetAllMazes(); }));
    EXPECT_TRUE(maze().maplist.empty());
    EXPECT_TRUE(maze().boxItemList.empty());
    EXPECT_EQ(rewardReports(), (std::vector<double>{70})) << "a fall is no reward";
}

TEST_F(MazeControllerTest, AnOfferRollSetsTheOfferAndOtherRollsKeepIt) {
    struct Case {
        const char* name;
        int eventId;
        int drawItemId;
        int buyTime;
    };
    // The cases share one store and depend on their order: the first sets the offer 3001 x2 for 50
    // gold, and the others must leave it as it is.
    const Case cases[] = {
        {"an offer", 31, 3001, 90},
        {"a fight keeps it", 32, 3001, 90},
        {"no row keeps it", 99, 3001, 90},
        {"a short offer cell keeps it", 33, 3001, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board.calls.clear();
        // Every reply but the offer's says buyTime 5. As 90 is expected throughout, a roll that
        // wrongly overwrote the offer would be noticed.
        const std::string reply = R"({"result":1,"data":{"eventId":)" + std::to_string(c.eventId) +
                                  R"(,"movePower":7,"needTime":30,"nowdate":500,"buyTime":)" +
                                  std::to_string(c.eventId == 31 ? 90 : 5) + "}}";
        ASSERT_TRUE(deliver(MazeController::kRandomRoad, reply, [] { controller()->onRandomRoad(); }));
        EXPECT_EQ(board.calls, (std::vector<std::string>{"road 1"}));
        // The event id, move power and server time are taken from each reply, even for event 99,
        // which has no row.
        EXPECT_EQ(model()->getEventId(), c.eventId);
        EXPECT_EQ(maze().drawItemId, c.drawItemId);
        EXPECT_EQ(maze().drawCount, 2);
        EXPECT_EQ(maze().goldPrice, 50);
        EXPECT_EQ(maze().buyTime, c.buyTime);
        EXPECT_EQ(MainModel::getInstance()->getMainParam()->movePower, 7);
        EXPECT_EQ(controller()->getLoginServerTime(), 500);
    }
}

TEST_F(MazeControllerTest, AnEventRewardCountsMapGainsNewPiecesIncluded) {
    // The reply is handled for the event held in the model, so the id has to be there before the
    // request.
    model()->setEventId(32);
    maze().maplist = {{5, 1}, {6, 0}};
    const std::string reply = R"({"result":1,"data":{"getCoin":100,"getGold":5,"getExp":30,"movePower":4,
        "getItemList":[{"id":3001,"amount":2}],"changeInfo":{"coin":1100,
        "itemList":[{"id":9,"templateId":6001,"stack":2,"stat":"I"}]},
        "maplist":[{"id":6,"count":2},{"id":5,"count":1},{"id":7,"count":4}]}})";
    ASSERT_TRUE(deliver(MazeController::kEventThingInfo, reply, [] { controller()->onGetEventThingInfo(32); }));
    EXPECT_EQ(board.calls, (std::vector<std::string>{"reward"}));
    // Gains are the new counts less the old ones: piece 6 goes from 0 to 2, piece 7 is new and
    // counts in full with 4, and piece 5 stays at 1 and is left out.
    EXPECT_EQ(pairsOf(board.reward.mapGains), (std::vector<std::vector<int>>{{6, 2}, {7, 4}}));
    // The store keeps its own order, 5 before 6, although the reply lists 6 first; the new piece 7
    // goes to the end.
    EXPECT_EQ(piecesOf(maze().maplist), (std::vector<std::vector<int>>{{5, 1}, {6, 2}, {7, 4}}));
    EXPECT_EQ(pairsOf(board.reward.items), (std::vector<std::vector<int>>{{3001, 2}}));
    EXPECT_EQ(board.reward.coin, 100);
    EXPECT_EQ(board.reward.gold, 5);
    EXPECT_EQ(board.reward.exp, 30);
    // The new total comes from changeInfo, whereas the 100 in board.reward.coin is the gain to be
    // shown. Likewise, the bag takes 6001 from changeInfo and the board shows 3001 from
    // getItemList.
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 1100);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->movePower, 4);
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(6001), 2);

    board.calls.clear();
    model()->setEventId(99);
    ASSERT_TRUE(deliver(MazeController::kEventThingInfo, R"({"result":1,"data":{"movePower":1}})",
                        [] { controller()->onGetEventThingInfo(99); }));
    // With no row for the event the board is sent back to the start, and the reply's move power of
    // 1 is not stored.
    EXPECT_EQ(board.calls, (std::vector<std::string>{"first"}));
    EXPECT_EQ(maze().movePower, 4) << "an event without a row gives nothing";
}

TEST_F(MazeControllerTest, BoxesCardsAndTheBoxEnd) {
    maze().maplist = {{5, 3}};
    ASSERT_TRUE(deliver(MazeController::kOpenBox, R"({"result":1,"data":{"boxId":12,"maplist":[{"id":5,"count":0}]}})",
                        [] { controller()->onOpenBox(5); }));
    // The count falls from 3 to 0 and the entry remains.
    EXPECT_EQ(piecesOf(maze().maplist), (std::vector<std::vector<int>>{{5, 0}}));
    const std::string card = R"({"result":1,"data":{"openCount":2,"drawItemId":3001,"drawItemCount":3,"pos":4,
        "changeInfo":{"itemList":[{"id":9,"templateId":3001,"stack":3,"stat":"I"}]}}})";
    ASSERT_TRUE(deliver(MazeController::kOpenMapBox, card, [] { controller()->onOpenMapBox(12, 4); }));
    EXPECT_EQ(board.card.openCount, 2);
    EXPECT_EQ(board.card.drawItemId, 3001);
    EXPECT_EQ(board.card.drawItemCount, 3);
    EXPECT_EQ(board.card.pos, 4);
    // The card's changeInfo has reached the bag too, not just the board.
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(3001), 3);
    ASSERT_TRUE(deliver(MazeController::kOpenBoxEnd, R"({"result":1,"data":{}})", [] { controller()->onOpenBoxEnd(); }));
    // Each of the three replies made exactly one call on the board, in the order of the commands.
    EXPECT_EQ(board.calls, (std::vector<std::string>{"box 12", "card", "box end"}));
}

TEST_F(MazeControllerTest, ARefusalOrAReplyThatIsNoObjectChangesNothingAndFreesTheBoard) {
    maze().id = 3;
    maze().movePower = 9;
    maze().maplist = {{5, 1}};
    MainModel::getInstance()->getMainParam()->gold = 70;
    // The refusal carries zeros for id and gold, so applying its data despite result 0 would wipe
    // the values set above. The second reply is valid JSON, but an array.
    for (const char* reply : {R"({"result":0,"msg":"Tired","data":{"id":0,"gold":0}})", "[1,2]"}) {
        SCOPED_TRACE(reply);
        board.calls.clear();
        ASSERT_TRUE(deliver(MazeController::kGetAllMazes, reply, [] { controller()->onGetAllMazes(); }));
        // 14024 is the number of the command that failed, so the board can tell which request to
        // give up; opening a map box reports 14028 below.
        EXPECT_EQ(board.calls, (std::vector<std::string>{"failed 14024"}));
        EXPECT_EQ(maze().id, 3);
        EXPECT_EQ(maze().movePower, 9);
        EXPECT_EQ(maze().maplist.size(), 1u);
        EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 70);
    }
    board.calls.clear();
    ASSERT_TRUE(deliver(MazeController::kOpenMapBox, R"({"result":0,"msg":"No"})", [] { controller()->onOpenMapBox(1, 1); }));
    EXPECT_EQ(board.calls, (std::vector<std::string>{"failed 14028"}));
}

TEST_F(MazeControllerTest, WithoutABoardTheStoresStillTakeTheReplies) {
    // From here on the controller has no board, and replies must be handled without one.
    controller()->onRemoveView();
    ASSERT_TRUE(deliver(MazeController::kGetAllMazes, R"({"result":1,"data":{"id":6,"movePower":3,"gold":40}})",
                        [] { controller()->onGetAllMazes(); }));
    model()->setEventId(32);
    ASSERT_TRUE(deliver(MazeController::kEventThingInfo,
                        R"({"result":1,"data":{"movePower":2,"changeInfo":{"coin":500}}})",
                        [] { controller()->onGetEventThingInfo(32); }));
    // A refusal also has to pass without a board to report it to.
    ASSERT_TRUE(deliver(MazeController::kOpenBoxEnd, R"({"result":0,"msg":"No"})", [] { controller()->onOpenBoxEnd(); }));
    EXPECT_EQ(maze().id, 6);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 40);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 500);
    // The first reply set 3 and the event's reply lowered it to 2, so both were stored.
    EXPECT_EQ(maze().movePower, 2);
    // The record object still exists, so this shows that nothing was sent to it after
    // onRemoveView().
    EXPECT_TRUE(board.calls.empty());
}

}  // namespace
