/*
 * Sends the draw information request (10010) and the draw request (10011) through
 * TakeCardController to a loopback server, and checks both ends: the body the server received and
 * what the reply left in TakeCardModel. The server's answer is queued before the request goes out,
 * because the reply arrives while runUntil pumps. An accepted reply is awaited through a model
 * notice, a refused one through the recorder.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/TakeCardModule/CardTables.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using linktest::popups;

// The draw requests against the loopback server.
class TakeCardCommandsTest : public linktest::LinkTest {
protected:
    TakeCardCommandsTest() : world(tables) {}
    static TakeCardModel* model() { return TakeCardModel::getInstance(); }
    bool heard(int id) {
        return runUntil([&] { return notices.count(id) > 0; });
    }

    // Must stay above world, which is built from it: members are initialised in declaration order.
    TableFolder tables;
    CardTables world;
    CardNotices notices;
};

TEST_F(TakeCardCommandsTest, InformationAndDrawRequestsCarryTheirBodies) {
    connect();
    server.answer(10010, R"({"result":1,"data":{"coindraw":{"onecost":100,"freecount":1},"golddraw":{"seconds":9}}})");
    TakeCardController::onGetCardInfo();
    ASSERT_TRUE(heard(TAKE_CARD_INFO));
    EXPECT_EQ(support::textsOf(server, 10010), (std::vector<std::string>{""}));
    EXPECT_EQ(model()->getTakeCardInfo()->coin.onecost, 100);
    // No coin seconds are sent, so the coin draw counts as due, and with freecount 1 it is free
    // although gold still has 9 seconds to run.
    EXPECT_EQ(model()->gethaveFreeTakeCard(), 1);

    server.answer(10011, R"({"result":1,"data":{"newItemList":[{"id":3002,"amount":1},{"id":3001,"amount":1}],
        "coinSeconds":300,"goldSeconds":9}})");
    TakeCardController::onTakeCard(3, 1);
    ASSERT_TRUE(heard(TAKE_CARD_RESULT));
    EXPECT_EQ(support::bodiesOf(server, 10011), (std::vector<Json::Value>{support::parsed(R"({"buyType":3,"times":1})")}));
    EXPECT_EQ(TakeCardController::getInstance()->getTakeCardParam()->buyType, 3);
    const std::vector<tag_New_Card_INFO>& cards = *model()->gettakeCardResulHeros();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].id, 3002);
    EXPECT_EQ(cards[1].transNeed, 6001);
    EXPECT_EQ(model()->getcoinCardSeconds(), 300);
}

TEST_F(TakeCardCommandsTest, RefusedAndUnreadableRepliesChangeNothing) {
    connect();
    const std::pair<int, const char*> refusals[] = {{10010, R"({"result":0,"msg":"closed"})"},
                                                    {10011, R"({"result":2,"msg":"no gold"})"}};
    for (const auto& [command, text] : refusals) {
        SCOPED_TRACE(command);
        // Clears what the previous refusal left on screen, so the count of 1 below belongs to this
        // command alone.
        for (CustomPop* pop : popups()) pop->removeFromParent();
        server.answer(command, text);
        if (command == 10010) {
            TakeCardController::onGetCardInfo();
        } else {
            TakeCardController::onTakeCard(1, 10);
        }
        // A refusal raises no model notice, so heard() would time out here; the recorder shows
        // that the reply has arrived.
        ASSERT_TRUE(runUntil([&] { return recorder.has(command); }));
        EXPECT_EQ(popups().size(), 1u);
    }
    // The link itself drops text that is not JSON; the controller must not read it as empty data.
    for (const char* text : {"{\"result\":1,\"data\":", "not json", ""}) {
        TakeCardController::getInstance()->onRecvMessage(10010, text);
        TakeCardController::getInstance()->onRecvMessage(10011, text);
    }
    EXPECT_EQ(model()->getloaded(), 0);
    EXPECT_TRUE(notices.ids.empty());
}

}  // namespace
