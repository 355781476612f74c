/*
 * Checks what the random name, rename and exchange commands send and what their replies change. A
 * test connects, stores a reply, sends, and runs the loop until HeardIds, an observer of
 * PlayerInfoModel, hears an id or, on a refusal, until a pop-up shows. Results are then read where
 * they land: names in the controller, new items in PlayerInfoModel, balances in MainModel and
 * purchase reports in the recorded Java calls. Replies carry new totals, so expected gains follow
 * from the values set by resetPlayer().
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/HeroModule/HeroWorld.h"
#include "DataCollection.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "PlayerInfo/PlayerInfoModel.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using linktest::LinkTest;

struct HeardIds : Observer {
    // The cast is unchecked and holds as long as the model passes an ObserverParam. Ids are kept
    // in order of arrival, so a notice given twice shows up as two entries.
    void updateSelf(void* param) override { ids.push_back(static_cast<ObserverParam*>(param)->id); }
    std::vector<int> ids;
};

// The player information commands against the loopback game server, with no panel: the
// player has 50 gold and 1000 coin; the rename costs 100 (tool-system row 10090) and is
// reported as the purchase of "Rename card" (common text 20223).
class PlayerInfoControllerTest : public LinkTest {
protected:
    // heroes takes the folder, which is declared before it and therefore built first. Swapping the
    // two members would hand over a folder not yet built.
    PlayerInfoControllerTest() : heroes(folder) {
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10090,100\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10064,Lord\n20223,Rename card\n");
        // Dropped after the tables are written, so that the next instance starts from these rows.
        DataManager::destroyInstance();
        // The Java methods do nothing here; JavaSide records the calls and purchases() reads them
        // back. The signature gives the argument order used there: a string, an int and a double.
        const auto nothing = [](const std::vector<platform::JavaValue>&) { return platform::JavaValue(); };
        platform::JavaSide::getInstance()->setStaticMethod(TalkingData::kJavaClass, "onPurchase",
                                                           "(Ljava/lang/String;ID)V", nothing);
        platform::JavaSide::getInstance()->setStaticMethod(TalkingData::kJavaClass, "onReward",
                                                           "(DLjava/lang/String;)V", nothing);
        resetPlayer();
        PlayerInfoModel::getInstance()->addObserver(&hub);
    }
    // The model holds a pointer to hub. This body runs before the members are destroyed, so the
    // model is gone before hub is.
    ~PlayerInfoControllerTest() override { PlayerInfoModel::destroyInstance(); }

    // The player belongs to a singleton and not to the fixture, so the starting values are written
    // anew for each test.
    static void resetPlayer() {
        MainParam* player = MainModel::getInstance()->getMainParam();
        player->gold = 50;
        player->coin = 1000;
        player->name = "Ann";
    }
    static int gold() { return MainModel::getInstance()->getMainParam()->gold; }
    static int coin() { return MainModel::getInstance()->getMainParam()->coin; }
    std::string bodyOf(int command) const {
        // Returns the first body sent under the command; later ones are not seen. The text for a
        // missing one cannot be mistaken for a JSON body.
        for (const auto& record : server.records()) {
            if (record.command == command) return record.json;
        }
        return "(not sent)";
    }
    // Sends, waits for the hub to hear `command`.
    bool exchangeReply(int command, const char* reply, const std::function<void()>& send) {
        // Cleared first, or an id from an earlier reply would end the wait at once. Whichever id
        // comes ends it, so a test checks hub.ids afterwards where it matters. A refusal tells the
        // hub nothing and cannot be awaited this way.
        hub.ids.clear();
        server.answer(command, reply);
        send();
        return runUntil([&] { return !hub.ids.empty(); });
    }
    static std::vector<std::string> purchases() {
        std::vector<std::string> out;
        // Keeps onPurchase and skips other calls, such as onReward. std::to_string writes a double
        // with six decimals, so a price of 100 reads "100.000000".
        for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls()) {
            if (call.method != "onPurchase") continue;
            out.push_back(call.args.at(0).asString() + "|" + std::to_string(call.args.at(1).asInt()) + "|" +
                          std::to_string(call.args.at(2).asDouble()));
        }
        return out;
    }
    static std::vector<std::string> newTools() {
        std::vector<std::string> out;
        // An entry becomes "id,templateId,count". Gold and coin are listed with the id -1.
        for (const tagTOOL_New_INFO& tool : *PlayerInfoModel::getInstance()->getNewTools()) {
            out.push_back(std::to_string(tool.id) + "," + std::to_string(tool.templateId) + "," +
                          std::to_string(tool.count));
        }
        return out;
    }

    TableFolder folder;
    HeroData heroes;
    HeardIds hub;
};

TEST_F(PlayerInfoControllerTest, BodiesOnTheWire) {
    connect();
    PlayerInfoController::sendGetRandomNameMsg(1);
    PlayerInfoController::sendModifyNickNameMsg("0042 Ann");
    PlayerInfoController::sendExchangeMsg("00731");
    // One more than the three messages sent here, so the count takes in another request too.
    ASSERT_TRUE(waitForRequests(4));
    EXPECT_EQ(bodyOf(10101), R"({"sex":1})");
    // The zeros in front must survive: both texts go out as strings, and as a number "00731" would
    // shrink to 731.
    EXPECT_EQ(bodyOf(12029), R"({"nickname":"0042 Ann"})");
    EXPECT_EQ(bodyOf(5721), R"({"id":"00731"})");
}

TEST_F(PlayerInfoControllerTest, RandomNamesInReplyOrder) {
    struct Case {
        const char* name;
        const char* reply;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"three names", R"({"result":1,"data":{"nameList":["Cy","Ann","Bo"]}})", {"Cy", "Ann", "Bo"}},
        {"an empty list", R"({"result":1,"data":{"nameList":[]}})", {}},
        {"no list", R"({"result":1,"data":{}})", {}},
        {"a list that is no array", R"({"result":1,"data":{"nameList":"Ann"}})", {}},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts a known name in place before each case, so that an empty result proves that the
        // reply cleared the list.
        ASSERT_TRUE(exchangeReply(10101, R"({"result":1,"data":{"nameList":["Old"]}})",
                                  [] { PlayerInfoController::sendGetRandomNameMsg(0); }));
        ASSERT_TRUE(exchangeReply(10101, c.reply, [] { PlayerInfoController::sendGetRandomNameMsg(0); }));
        EXPECT_EQ(PlayerInfoController::getInstance()->getNameList(), c.names);
        EXPECT_EQ(hub.ids, (std::vector<int>{10101}));
    }
}

// No panel holds the controller: the gold follows the balance all the same.
TEST_F(PlayerInfoControllerTest, ARenameSetsTheGoldBalanceAndReportsThePurchaseOnce) {
    connect();
    ASSERT_TRUE(exchangeReply(12029, R"({"result":1,"data":{"getGold":30}})",
                              [] { PlayerInfoController::sendModifyNickNameMsg("Bo"); }));
    // getGold is the new balance and not a cost: the gold becomes 30, though the price is 100.
    EXPECT_EQ(gold(), 30);
    EXPECT_EQ(hub.ids, (std::vector<int>{12029}));
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->name, "Ann") << "the panel writes the name";
    // The 100 comes from the table row, not from the gold, which fell by 20.
    EXPECT_EQ(purchases(), (std::vector<std::string>{"Rename card|1|100.000000"}));

    ASSERT_TRUE(exchangeReply(12029, R"({"result":1,"data":{"getGold":80}})",
                              [] { PlayerInfoController::sendModifyNickNameMsg("Cy"); }));
    EXPECT_EQ(gold(), 80) << "a higher balance is taken too";
    EXPECT_EQ(purchases().size(), 2u);
}

TEST_F(PlayerInfoControllerTest, ARenameWithoutBalanceOrPriceRowKeepsTheGoldOrReportsNothing) {
    connect();
    ASSERT_TRUE(
        exchangeReply(12029, R"({"result":1,"data":{}})", [] { PlayerInfoController::sendModifyNickNameMsg("Bo"); }));
    // Without getGold the balance stays. The hub is told all the same, or the wait above would
    // have failed.
    EXPECT_EQ(gold(), 50);
    EXPECT_TRUE(logs.contains("the rename reply has no gold balance"));

    // Takes row 10090 away. The DataManager has to go as well, or the price it has already read
    // could still be found.
    folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10077,300\n");
    DataManager::destroyInstance();
    ASSERT_TRUE(exchangeReply(12029, R"({"result":1,"data":{"getGold":20}})",
                              [] { PlayerInfoController::sendModifyNickNameMsg("Bo"); }));
    // The missing price stops the report alone: the balance is taken and the hub is told.
    EXPECT_EQ(gold(), 20);
    EXPECT_EQ(purchases().size(), 1u) << "only the first rename had a price";
    EXPECT_TRUE(logs.contains("PlayerInfoController: missing table row 10090 in SYSTEM; the rename is not reported"));
    EXPECT_EQ(hub.ids, (std::vector<int>{12029}));
}

TEST_F(PlayerInfoControllerTest, AnExchangeListsGoldCoinThenTheNewItems) {
    connect();
    ASSERT_TRUE(exchangeReply(5721,
                              R"({"result":1,"data":{"changeInfo":{"gold":100,"coin":3000,"power":9,)"
                              R"("itemList":[{"id":500,"templateId":7001,"stack":1,"stat":"I"}]}}})",
                              [] { PlayerInfoController::sendExchangeMsg("A1"); }));
    // The reply gives totals, the list gives gains: gold from 50 to 100 lists 50, coin from 1000
    // to 3000 lists 2000. Power is set but not listed, and the item keeps its own id and stack.
    EXPECT_EQ(newTools(), (std::vector<std::string>{"-1,11001,50", "-1,11002,2000", "500,7001,1"}));
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->power, 9);
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(7001), 1);
    EXPECT_EQ(hub.ids, (std::vector<int>{5721}));

    // The second replaces the list; a fall lists nothing.
    ASSERT_TRUE(exchangeReply(5721, R"({"result":1,"data":{"changeInfo":{"coin":2500}}})",
                              [] { PlayerInfoController::sendExchangeMsg("A2"); }));
    // Coin goes from 3000 to 2500, which is taken as the balance but is no gain. The three entries
    // of the first exchange are gone.
    EXPECT_TRUE(newTools().empty());
    EXPECT_EQ(coin(), 2500);
    EXPECT_EQ(hub.ids, (std::vector<int>{5721}));
}

TEST_F(PlayerInfoControllerTest, ARefusalShowsItsMessageChangesAndTellsNothing) {
    struct Case {
        int command;
        std::function<void()> send;
    };
    const Case cases[] = {
        {10101, [] { PlayerInfoController::sendGetRandomNameMsg(1); }},
        {12029, [] { PlayerInfoController::sendModifyNickNameMsg("Bo"); }},
        {5721, [] { PlayerInfoController::sendExchangeMsg("A1"); }},
    };
    connect();
    ASSERT_TRUE(exchangeReply(10101, R"({"result":1,"data":{"nameList":["Old"]}})",
                              [] { PlayerInfoController::sendGetRandomNameMsg(0); }));
    // Names and items are filled beforehand, so that the checks can tell an untouched value from
    // an emptied one.
    PlayerInfoModel::getInstance()->getNewTools()->push_back({-1, 11001, 5});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        hub.ids.clear();
        // The refusal carries data that a success would apply: an empty name list, a balance of 1
        // and 999 gold. The result of 2 has to keep it out.
        server.answer(c.command, R"({"result":2,"msg":"Not now","data":{"nameList":[],"getGold":1,)"
                                 R"("changeInfo":{"gold":999}}})");
        // Pop-ups of earlier cases may still be listed, so the wait is for one more than before,
        // and back() is then the new one.
        const size_t shown = linktest::popups().size();
        c.send();
        ASSERT_TRUE(runUntil([&] { return linktest::popups().size() > shown; }));
        EXPECT_EQ(linktest::popups().back()->getText(), "Not now");
        EXPECT_TRUE(hub.ids.empty());
        EXPECT_EQ(gold(), 50);
        EXPECT_EQ(PlayerInfoController::getInstance()->getNameList(), (std::vector<std::string>{"Old"}));
        EXPECT_EQ(newTools(), (std::vector<std::string>{"-1,11001,5"}));
    }
    EXPECT_TRUE(purchases().empty());
}

TEST_F(PlayerInfoControllerTest, LogoutEndsTheListener) {
    // Creates the controller, so that clearData() has one to end.
    PlayerInfoController::getInstance();
    DataCollection::clearData();
    // Asks existingInstance(), since getInstance() would create a controller again.
    EXPECT_EQ(PlayerInfoController::existingInstance(), nullptr);
}

}  // namespace
