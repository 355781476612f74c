/*
 * Drives the bag controller against the loopback server and checks both directions: the JSON
 * bodies it sends, and what replies do to the item store, the gold and the observers. A test
 * scripts an answer, sends through the controller, runs frames until the recorder has the command,
 * then reads ToolModel and MainModel. Those two are singletons shared by the tests, so the fixture
 * sets the starting stock and gold itself. The observer takes its snapshot inside the
 * notification, which is how the order of update and notice becomes visible.
 */
#include "ToolModule/Bag/ToolController.h"

#include "BagTables.h"
#include "Classes/Communication/LinkFixture.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Text/JsonReader.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using linktest::LinkTest;

// What the item store's observers hear: the id, the amount and the potion count then.
struct BagNotices : Observer {
    struct Notice {
        int id;
        int amount;
        int potions;
    };
    void updateSelf(void* data) override {
        auto* param = static_cast<ObserverParam*>(data);
        // An amount of -1 stands for a notice without data, so it can't be mistaken for a real
        // count. The value is copied here, while the pointer is known to be valid.
        const int amount = param->data != nullptr ? *static_cast<int*>(param->data) : -1;
        heard.push_back({param->id, amount, BagTables::countOf(10)});
    }
    std::vector<Notice> heard;
};

// The bag's requests against the loopback game server: the player holds 10 potions
// (instance 10) and 50 gold.
class ToolControllerTest : public LinkTest {
protected:
    ToolControllerTest() : tables(folder) {
        BagTables::hold({BagTables::item(10, BagTables::kPotion, 10)});
        MainModel::getInstance()->getMainParam()->gold = 50;
        ToolModel::getInstance()->addObserver(&notices);
        connect();
    }
    // The store holds a plain pointer to a member of this fixture, so it must be dropped before
    // the members are destroyed.
    ~ToolControllerTest() override { ToolModel::getInstance()->removeObserver(&notices); }

    static Json::Value parsed(const std::string& text) { return support::parsed(text); }
    Json::Value bodyOf(int command) const {
        const std::vector<Json::Value> bodies = support::bodiesOf(server, command);
        // No request yields a null value, so a comparison fails instead of reading past an empty
        // vector.
        return bodies.empty() ? Json::Value() : bodies.front();
    }
    // Sends the request and runs frames until its reply has been dispatched.
    void roundTrip(int command, const std::function<void()>& send) {
        send();
        // A failed ASSERT leaves only this helper, and the test goes on. A repeated command needs
        // recorder.heard cleared first, or the earlier reply ends the wait at once.
        ASSERT_TRUE(runUntil([&] { return recorder.has(command); }));
    }

    TableFolder folder;
    BagTables tables;
    BagNotices notices;
    // Held by pointer so a test can destroy the controller while the link and the observer live
    // on.
    std::unique_ptr<ToolController> controller = std::make_unique<ToolController>();
};

TEST_F(ToolControllerTest, BodiesOnTheWire) {
    controller->sendUseToolsMsg(10, 3, -1);
    controller->sendSellToolsMsg(10, 1);
    controller->sendOpenChestMsg(12);
    ASSERT_TRUE(waitForRequests(4));
    EXPECT_EQ(bodyOf(12008), parsed(R"({"itemId":10,"amount":3,"getItemId":-1})"));
    EXPECT_EQ(bodyOf(12016), parsed(R"({"itemId":10,"amount":1})"));
    EXPECT_EQ(bodyOf(12018), parsed(R"({"itemId":12})"));
}

TEST_F(ToolControllerTest, SellReplyUpdatesStoresBeforeTheNotice) {
    // Selling 3 of 10 leaves a stack of 7. The gold is a new total, not a gain: 50 becomes 125,
    // not 175.
    server.answer(12016, R"({"result":1,"data":{"amount":3,"gold":125,)"
                         R"("itemList":[{"id":10,"templateId":1001,"stack":7,"stat":"U"}]}})");
    roundTrip(12016, [&] { controller->sendSellToolsMsg(10, 3); });
    ASSERT_EQ(notices.heard.size(), 1u);
    EXPECT_EQ(notices.heard[0].id, 12016);
    EXPECT_EQ(notices.heard[0].amount, 3);
    // Already 7 inside the notification, so the item list was applied before the observers were
    // told.
    EXPECT_EQ(notices.heard[0].potions, 7);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 125);
}

TEST_F(ToolControllerTest, UseReplyKeepsChestAndExchangeRewards) {
    struct Case {
        const char* name;
        int kind;
        const char* rewards;
        bool chestFlag;
        size_t chestRewards;
        size_t exchangeRewards;
    };
    // Kind 7 raises the flag and keeps its rewards, even when there are none. Kind 16 fills the
    // exchange list without raising a flag, and kind 1 keeps nothing.
    const Case cases[] = {
        {"chest", 7, R"([{"id":11001,"amount":20},{"id":1003,"amount":2}])", true, 2, 0},
        {"empty chest", 7, "[]", true, 0, 0},
        {"choice chest", 16, R"([{"id":2002,"amount":3}])", false, 0, 1},
        {"plain item", 1, R"([{"id":2002,"amount":3}])", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolModel* tools = ToolModel::getInstance();
        // The model outlives each case; without this reset the first chest's two rewards would
        // still be there in the next one.
        tools->setIsUsedBox(false);
        tools->setIsExchange(false);
        tools->setUsedBoxInfo(Json::Value(Json::arrayValue));
        tools->setExchangeInfo(Json::Value(Json::arrayValue));
        server.answer(12008, std::string(R"({"result":1,"data":{"amount":1,"itemTyp":)") + std::to_string(c.kind) +
                                 R"(,"showItem":)" + c.rewards + "}}");
        recorder.heard.clear();
        notices.heard.clear();
        roundTrip(12008, [&] { controller->sendUseToolsMsg(10, 1, -1); });
        EXPECT_EQ(tools->getIsUsedBox(), c.chestFlag);
        EXPECT_FALSE(tools->getIsExchange());
        EXPECT_EQ(tools->getUsedBoxInfo().size(), c.chestRewards);
        EXPECT_EQ(tools->getExchangeInfo().size(), c.exchangeRewards);
        ASSERT_EQ(notices.heard.size(), 1u);
        EXPECT_EQ(notices.heard[0].id, 12008);
        EXPECT_EQ(notices.heard[0].amount, 1);
    }
}

TEST_F(ToolControllerTest, RefusedMalformedAndForeignRepliesChangeNothing) {
    // The data is complete and would give 7 potions and 999 gold if applied, so only the result
    // code can hold it back.
    server.answer(12016, R"({"result":2,"msg":"Cannot sell","data":{"amount":3,"gold":999,)"
                         R"("itemList":[{"id":10,"templateId":1001,"stack":7,"stat":"U"}]}})");
    roundTrip(12016, [&] { controller->sendSellToolsMsg(10, 3); });
    ASSERT_EQ(linktest::popups().size(), 1u);
    EXPECT_EQ(linktest::popups()[0]->getText(), "Cannot sell");
    // A reply of the wrong shape, and a command the bag does not own.
    server.answer(12018, R"({"result":1,"data":[1,2]})");
    roundTrip(12018, [&] { controller->sendOpenChestMsg(10); });
    // Well formed and successful, so its command number is the one reason to ignore it.
    controller->onRecvMessage(12017, R"({"result":1,"data":{"amount":1,"gold":7}})");
    controller->onRecvMessage(12008, "not json");
    // Only the 12018 reply is announced: its array data carries no amount, hence -1.
    ASSERT_EQ(notices.heard.size(), 1u);
    EXPECT_EQ(notices.heard[0].id, 12018);
    EXPECT_EQ(notices.heard[0].amount, -1);
    EXPECT_EQ(BagTables::countOf(10), 10);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 50);
}

TEST_F(ToolControllerTest, RepliesAfterTheControllerWentAreNotApplied) {
    server.answer(12016, R"({"result":1,"data":{"amount":10,"itemList":[{"id":10,"stat":"D"}]}})");
    controller->sendSellToolsMsg(10, 10);
    // Destroyed before any further frame runs, so the reply is dispatched with no controller left.
    // The recorder still hears it, which proves it arrived, and the deletion of item 10 must not
    // happen.
    controller.reset();
    ASSERT_TRUE(runUntil([&] { return recorder.has(12016); }));
    EXPECT_TRUE(notices.heard.empty());
    EXPECT_EQ(BagTables::countOf(10), 10);
}

}  // namespace
