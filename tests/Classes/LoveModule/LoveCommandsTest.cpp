/*
 * Sends LoveController commands over a real link to a loopback server and checks both directions:
 * the JSON that goes out, and what a reply does to LoveModel, the main parameters, the observer
 * notices and the purchase reports on the Java side. A test prepares or pushes a reply, then pumps
 * until the link's recorder has heard it, and only then looks at the stores. These stores are
 * process-wide singletons, so the fixture resets them around each test. Replies count only when
 * the controller exists, and the first use of LoveController creates it.
 */
#include "Classes/Communication/LinkFixture.h"
#include "LoveWorld.h"

#include "DataCollection.h"
#include "MainModule/MainModel.h"
#include "platform/JavaSide.h"
#include "support/PurchaseReports.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace lovejson;

// The affection commands against the loopback game server, no screen open.
class LoveCommandsTest : public linktest::LinkTest {
protected:
    // The Java side is emptied before the purchase answers are installed, and the observer is
    // added before connecting. The server's records are cleared last, so that whatever connecting
    // left there is not counted among a test's own requests.
    LoveCommandsTest() : tables(folder) {
        platform::JavaSide::getInstance()->reset();
        support::answerPurchaseReports();
        LoveModel::getInstance()->addObserver(&notices);
        connect();
        server.clearRecords();
    }
    // This body runs before the members are destroyed, so the notices object, which LoveModel was
    // given by address, and the tables still exist while the shared data is cleared.
    ~LoveCommandsTest() override {
        DataCollection::clearData();
        platform::JavaSide::getInstance()->reset();
    }

    // Answers the command, sends it and waits until the reply was handled.
    bool exchange(int command, const std::string& reply, const std::function<void()>& send) {
        server.answer(command, reply);
        // Earlier replies to the same command are skipped by starting at this position; other
        // commands heard meanwhile do not end the wait.
        const size_t before = recorder.heard.size();
        send();
        return runUntil([&] {
            for (size_t i = before; i < recorder.heard.size(); ++i) {
                if (recorder.heard[i].command == command) return true;
            }
            return false;
        });
    }
    // Unlike exchange(), nothing is sent and any newly heard message ends the wait, whatever its
    // command.
    bool pushed(int command, const std::string& reply) {
        const size_t before = recorder.heard.size();
        server.push(command, reply);
        return runUntil([&] { return recorder.heard.size() > before; });
    }
    static std::vector<platform::JavaCall> purchases() {
        std::vector<platform::JavaCall> out;
        for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls()) {
            if (call.method == "onPurchase") out.push_back(call);
        }
        return out;
    }
    Json::Value bodyOf(int command) const {
        const std::vector<Json::Value> bodies = support::bodiesOf(server, command);
        return bodies.empty() ? Json::Value() : bodies.back();
    }

    // Declaration order matters: the tables are built from the folder, so the folder has to come
    // first, and it is destroyed after them.
    TableFolder folder;
    LoveTables tables;
    LoveNotices notices;
};

TEST_F(LoveCommandsTest, BodiesOnTheWire) {
    LoveController::getHeroListInfo();
    LoveController::sendGift(3101, 6201, 4);
    LoveController::playMap(3101);
    LoveController::chooseMap(3101, 501);
    LoveController::mapEvent(3101, 501, 24, 25, 6);
    LoveController::fingerGuess(3101, FINGER_ENTER_PAPER);
    LoveController::buyGift(6201, 3);
    LoveController::buyGuessCountInfo(3102);
    LoveController::buyGuessCount(3103);
    LoveController::changeGuess(3101, 1);
    LoveController::getGuseePrize(3101, 4);
    LoveController::addAttribute(3101, 2);
    LoveController::resetAttribute(3104);
    // Thirteen calls give thirteen requests: the hero list with its empty body and the twelve in
    // the table below. No replies are prepared, since only the outgoing text matters.
    ASSERT_TRUE(waitForRequests(13));
    EXPECT_EQ(support::textsOf(server, 15001), (std::vector<std::string>{""}));
    // Keys come out in alphabetical order, not in argument order: sendGift(3101, 6201, 4) becomes
    // count, itemId, petId. In 15008 the module 2 is no argument of buyGift but is added on the
    // way.
    const std::pair<int, const char*> expected[] = {
        {15002, R"({"count":4,"itemId":6201,"petId":3101})"},
        {15003, R"({"petId":3101})"},
        {15004, R"({"mapId":501,"petId":3101})"},
        {15005, R"({"curCoords":24,"event":6,"mapId":501,"petId":3101,"tarCoords":25})"},
        {15007, R"({"outcome":3,"petId":3101})"},
        {15008, R"({"amount":3,"itemId":6201,"module":2})"},
        {15009, R"({"petId":3102})"},
        {15010, R"({"petId":3103})"},
        {15011, R"({"petId":3101,"type":1})"},
        {15012, R"({"index":4,"petId":3101})"},
        {15013, R"({"petId":3101,"type":2})"},
        {15014, R"({"petId":3104})"},
    };
    for (const auto& [command, text] : expected) {
        SCOPED_TRACE(command);
        EXPECT_EQ(support::textsOf(server, command), (std::vector<std::string>{text}));
    }
}

TEST_F(LoveCommandsTest, ABoughtGuessIsReportedAtTheLastQuotedPriceThenPaid) {
    Json::Value quote;
    quote["price"] = 40;
    quote["num"] = 1;
    quote["totalNum"] = 5;
    // The quote has to come first. The reply to the purchase itself carries just the gold, so the
    // reported 40 can come from nowhere but this earlier price.
    ASSERT_TRUE(exchange(15009, accepted(quote), [] { LoveController::buyGuessCountInfo(3101); }));
    Json::Value bought;
    bought["gold"] = 160;
    ASSERT_TRUE(exchange(15010, accepted(bought), [] { LoveController::buyGuessCount(3101); }));
    ASSERT_EQ(purchases().size(), 1u);
    EXPECT_EQ(purchases()[0].args.at(0).asString(), "Buy a guess");
    EXPECT_EQ(purchases()[0].args.at(1).asInt(), 1);
    EXPECT_DOUBLE_EQ(purchases()[0].args.at(2).asDouble(), 40.0);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 160);
    EXPECT_EQ(notices.ids, (std::vector<int>{LOVE_EVENT_GUESS_COUNT_INFO, LOVE_EVENT_BUY_GUESS_COUNT}));

    Json::Value guess;
    guess["price"] = 25;
    // A second price, 25, arrives with the guess reply, while the change reply has no data.
    // Reporting 25 instead of 40 shows that the two kinds of purchase keep to their own quotes.
    ASSERT_TRUE(exchange(15007, accepted(guess), [] { LoveController::fingerGuess(3101, 1); }));
    ASSERT_TRUE(exchange(15011, accepted(Json::Value()), [] { LoveController::changeGuess(3101, 0); }));
    ASSERT_EQ(purchases().size(), 2u);
    EXPECT_EQ(purchases()[1].args.at(0).asString(), "Change the hand");
    EXPECT_DOUBLE_EQ(purchases()[1].args.at(2).asDouble(), 25.0);
}

TEST_F(LoveCommandsTest, RefusedAndUnreadableRepliesChangeNothingAndTellTheCommand) {
    ASSERT_TRUE(exchange(15001, accepted(heroList({hero(3101, 1)})), [] { LoveController::getHeroListInfo(); }));
    // Assigning a fresh value empties the notices in place; the object keeps its address and so
    // stays registered as observer.
    notices = LoveNotices{};
    ASSERT_TRUE(exchange(15002, R"({"result":0,"msg":"Not now"})", [] { LoveController::sendGift(3101, 6201, 1); }));
    ASSERT_EQ(support::popups().size(), 1u);
    // Unreadable (the link drops such text; a listener is still handed it as it came): no
    // purchase reported, the list kept.
    LoveController::getInstance()->onRecvMessage(15010, "{garbled");
    LoveController::getInstance()->onRecvMessage(15001, "not json");
    EXPECT_EQ(notices.ids, (std::vector<int>{LoveController::kCommandRefused, LoveController::kCommandRefused,
                                             LoveController::kCommandRefused}));
    // Each refusal notice carries the number of its command, in the order handled: the refused
    // gift first, then the two unreadable texts.
    EXPECT_EQ(notices.values, (std::vector<int>{15002, 15010, 15001}));
    EXPECT_TRUE(purchases().empty());
    EXPECT_TRUE(LoveModel::getInstance()->getGoodWillAddVec()->empty());
    // The one hero is from the list accepted at the start; the unreadable 15001 must not have
    // emptied it.
    EXPECT_EQ(LoveModel::getInstance()->getLoveHeroInfoVec()->size(), 1u);
}

TEST_F(LoveCommandsTest, OnlyItsOwnCommandsAreTaken) {
    // Creates the controller, so that the silence checked below means the commands were ignored
    // and not that nobody was listening.
    LoveController::getInstance();
    // 15000 and 15015 lie just outside the block of commands, 15006 is a gap inside it. The
    // payload is a valid hero list, so a command taken by mistake for 15001 would fill the store.
    for (int command : {15006, 15000, 15015, 14001}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(pushed(command, accepted(heroList({hero(3101, 1)}))));
    }
    EXPECT_TRUE(notices.ids.empty());
    EXPECT_TRUE(LoveModel::getInstance()->getLoveHeroInfoVec()->empty());
}

TEST_F(LoveCommandsTest, RepliesReachTheStoreOnlyOnceAControllerListens) {
    // No LoveController call precedes this push in the test, so the recorder hears the reply but
    // the store stays empty.
    ASSERT_TRUE(pushed(15001, accepted(heroList({hero(3101, 1)}))));
    EXPECT_TRUE(LoveModel::getInstance()->getLoveHeroInfoVec()->empty()) << "nothing sent, nobody listens";
    // A paid gift whose reply comes long after the send (the screens gone) still pays.
    Json::Value gifts = heroList({});
    gifts["giftList"] = list({Json::Value()});
    gifts["giftList"][0]["templateId"] = 6201;
    // Now the controller is created by sending, and the list it receives puts gift 6201 into the
    // store without an amount.
    ASSERT_TRUE(exchange(15001, accepted(gifts), [] { LoveController::getHeroListInfo(); }));
    Json::Value bought;
    bought["templateId"] = 6201;
    bought["amount"] = 3;
    bought["resCount"] = 2;
    bought["changeInfo"]["gold"] = 70;
    // Pushed with no buyGift before it: the reply alone must set the amount to 3 and the gold to
    // 70.
    ASSERT_TRUE(pushed(15008, accepted(bought)));
    EXPECT_EQ(LoveModel::getInstance()->getLoveGiftInfoVec()->at(0).amount, 3);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 70);
    // Stops here if there are no notices, because back() on an empty vector is undefined.
    ASSERT_FALSE(notices.ids.empty());
    EXPECT_EQ(notices.ids.back(), LOVE_EVENT_BUY_GIFT);
}

}  // namespace
