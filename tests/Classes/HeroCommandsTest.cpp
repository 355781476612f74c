/*
 * Checks the hero commands from the call to the stores: the body each one sends, the stores its
 * reply changes, and the notice that observers get. The fixture fills the coin, item and hero
 * stores with known values and records the hero model's notices; a test sets the server's answer,
 * sends a command and waits for a notice, a popup or the recorder before it compares. The stores
 * are singletons, so a test that runs several commands must set them back between them.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/HeroModule/HeroWorld.h"
#include "DataCollection.h"
#include "HeroModule/HeroController.h"
#include "HeroModule/HeroRecruitController.h"
#include "Utils/Text/JsonReader.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using linktest::LinkTest;

// The hero commands against the loopback game server, with no screen holding a
// controller: the player has 1000 coin and 50 gold, the hero 2 (level 10) and 4 ore.
class HeroCommandsTest : public LinkTest {
protected:
    HeroCommandsTest() : heroes(folder) {
        MainModel::getInstance()->getMainParam()->coin = 1000;
        MainModel::getInstance()->getMainParam()->gold = 50;
        // The item has id 100, the same id that kFullReply marks as changed, so the reply moves
        // this stack from 4 to 9 and adds no second one.
        HeroData::holdItems({HeroData::item(100, HeroData::kOre, 4)});
        HeroModel::getInstance()->initData(HeroData::list({HeroData::hero(2, HeroData::kBlade, 10)}));
        // Registered last, so that nothing the filling of the stores may announce gets into the
        // record.
        HeroModel::getInstance()->addObserver(&notices);
    }

    static Json::Value parsed(const std::string& text) { return support::parsed(text); }
    // Gives the first body sent with that command, or a null value when there was none, so a
    // request that was not sent fails the comparison and does not read past an empty list.
    Json::Value bodyOf(int command) const {
        const std::vector<Json::Value> bodies = support::bodiesOf(server, command);
        return bodies.empty() ? Json::Value() : bodies.front();
    }
    // Tells whether the hero model has announced the command, which is later than its arrival: the
    // tests use it as the sign that the reply was handled.
    bool heard(int command) const {
        for (int id : notices.ids) {
            if (id == command) return true;
        }
        return false;
    }
    static int coin() { return MainModel::getInstance()->getMainParam()->coin; }
    static int ore() { return ToolModel::getInstance()->searchNumByTemplateId(HeroData::kOre); }
    // A missing hero 2 gives -1, which no expected level equals.
    static int heroLevel() {
        const HeroParam* hero = HeroModel::getInstance()->searchHeroById(2);
        return hero != nullptr ? hero->level : -1;
    }

    // Declared before heroes, whose constructor takes it.
    TableFolder folder;
    HeroData heroes;
    HeroNotices notices;
};

// A reply changing all three stores: coin 700, ore 9, hero 2 at level 33, and a new hero
// 3 of template 2002 ("I") after a changed one ("U").
const char* const kFullReply =
    R"({"result":1,"data":{"coin":700,"gold":80,)"
    R"("itemList":[{"id":100,"templateId":6001,"stack":9,"stat":"U"}],)"
    R"("petList":[{"id":2,"templateId":2001,"level":33,"stat":"U"},{"id":3,"templateId":2002,"level":1,"stat":"I"}]}})";

// The calls use differing numbers, so a body built from the wrong argument shows up. Only hero 2
// is in the store, yet the commands for the other ids are expected on the wire as well.
TEST_F(HeroCommandsTest, BodiesOnTheWire) {
    connect();
    HeroController::sendHeroAdvanceMsg(2);
    HeroController::sendHeroStarUpMsg(3);
    HeroController::sendExchangeChipsMsg(4, 10);
    HeroController::sendUseExpItemMsg(5, 8001, 6);
    HeroController::sendEquipPutOnMsg(7, 700);
    HeroRecruitController::sendRecruitMsg(5001);
    // Six commands are sent above, but the wait is for seven requests, one more than these.
    ASSERT_TRUE(waitForRequests(7));
    EXPECT_EQ(bodyOf(10007), parsed(R"({"petId":2})"));
    EXPECT_EQ(bodyOf(10008), parsed(R"({"petId":3})"));
    EXPECT_EQ(bodyOf(10009), parsed(R"({"petId":4,"count":10})"));
    // Here itemList is a single object and not an array, unlike the itemList of the replies.
    EXPECT_EQ(bodyOf(10016), parsed(R"({"petId":5,"itemList":{"id":8001,"amount":6}})"));
    EXPECT_EQ(bodyOf(12006), parsed(R"({"petId":7,"itemId":700})"));
    EXPECT_EQ(bodyOf(12009), parsed(R"({"itemId":5001})"));
}

// Most cases get the same full reply, so which stores change depends on the command and not on
// what the reply holds. The chip exchange, for one, must leave coin at 1000 though the reply says
// 700.
TEST_F(HeroCommandsTest, RepliesTouchTheirStoresAndTellTheCommand) {
    // The three flags say whether a store must differ from its starting value: coin 1000, ore 4,
    // hero level 10.
    struct Case {
        const char* name;
        int command;
        std::function<void()> send;
        const char* reply;
        bool coinChanged, itemsChanged, heroesChanged;
        int value;  // what the notice points to; 0 when none
    };
    // The notice values come from different fields: put-on gives the id of the first item, 100,
    // while recruit gives the template of the first hero marked "I", 2002, and passes over hero 2,
    // which is marked "U". With no item the value is -1, with no new hero 0.
    const Case cases[] = {
        {"advance", 10007, [] { HeroController::sendHeroAdvanceMsg(2); }, kFullReply, true, true, true, 0},
        {"star-up", 10008, [] { HeroController::sendHeroStarUpMsg(2); }, kFullReply, true, true, true, 0},
        {"chip exchange: items only", 10009, [] { HeroController::sendExchangeChipsMsg(2, 1); }, kFullReply, false,
         true, false, 0},
        {"experience items leave the currencies", 10016, [] { HeroController::sendUseExpItemMsg(2, 8001, 1); },
         kFullReply, false, true, true, 0},
        {"put-on passes the first item", 12006, [] { HeroController::sendEquipPutOnMsg(2, 100); }, kFullReply, true,
         true, true, 100},
        {"put-on with no items passes -1", 12006, [] { HeroController::sendEquipPutOnMsg(2, 100); },
         R"({"result":1,"data":{"coin":700,"itemList":[]}})", true, false, false, -1},
        {"recruit passes the first new hero", 12009, [] { HeroRecruitController::sendRecruitMsg(100); }, kFullReply,
         true, true, true, 2002},
        {"recruit of changed heroes only passes 0", 12009, [] { HeroRecruitController::sendRecruitMsg(100); },
         R"({"result":1,"data":{"petList":[{"id":2,"templateId":2001,"level":33,"stat":"U"}]}})", false, false, true,
         0},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one connection and the same stores, so what the last case changed is set
        // back here, before the answer is registered and the command sent. Gold is left as it is,
        // since no check reads it.
        MainModel::getInstance()->getMainParam()->coin = 1000;
        HeroData::holdItems({HeroData::item(100, HeroData::kOre, 4)});
        HeroModel::getInstance()->initData(HeroData::list({HeroData::hero(2, HeroData::kBlade, 10)}));
        notices.ids.clear();
        notices.values.clear();
        server.answer(c.command, c.reply);

        c.send();
        ASSERT_TRUE(runUntil([&] { return heard(c.command); }));
        // Comparing the whole list also proves that the command was announced once and nothing
        // else with it.
        EXPECT_EQ(notices.ids, (std::vector<int>{c.command}));
        EXPECT_EQ(notices.values, (std::vector<int>{c.value}));
        EXPECT_EQ(coin() != 1000, c.coinChanged);
        EXPECT_EQ(ore() != 4, c.itemsChanged);
        EXPECT_EQ(heroLevel() != 10, c.heroesChanged);
    }
}

// The hero screen may be gone when the reply comes: the stores are kept right all the same.
TEST_F(HeroCommandsTest, AReplyWithNoScreenLeftStillUpdatesCoinItemsAndHeroes) {
    server.answer(10007, kFullReply);
    connect();
    HeroController::sendHeroAdvanceMsg(2);
    ASSERT_TRUE(runUntil([&] { return heard(10007); }));
    EXPECT_EQ(coin(), 700);
    EXPECT_EQ(ore(), 9);
    EXPECT_EQ(heroLevel(), 33);
    EXPECT_NE(HeroModel::getInstance()->searchHeroById(3), nullptr);
}

// The refusal is told with its command, so that a screen waiting on it can go on.
TEST_F(HeroCommandsTest, ARefusalShowsItsMessageAndChangesNothing) {
    // The refusal carries a coin value on purpose: were its data applied, coin would be 1 and not
    // 1000.
    server.answer(10007, R"({"result":2,"msg":"Not enough ore","data":{"coin":1}})");
    connect();
    HeroController::sendHeroAdvanceMsg(2);
    ASSERT_TRUE(runUntil([&] { return !linktest::popups().empty(); }));
    EXPECT_EQ(linktest::popups()[0]->getText(), "Not enough ore");
    // The notice's id is the general refusal, and the refused command travels as its value.
    EXPECT_EQ(notices.ids, (std::vector<int>{HeroController::kCommandRefused}));
    EXPECT_EQ(notices.values, (std::vector<int>{10007}));
    EXPECT_EQ(coin(), 1000);
}

TEST_F(HeroCommandsTest, OtherCommandsAndLogoutLeaveTheStoresAlone) {
    connect();
    HeroController::sendHeroAdvanceMsg(2);  // the controller listens from here on
    // The same full reply under a command outside this set: had it been applied, coin would be 700
    // and the hero level 33.
    server.push(12005, kFullReply);
    // The recorder proves that the message arrived. Without this wait the checks below could pass
    // just because nothing had come yet.
    ASSERT_TRUE(runUntil([&] { return recorder.has(12005); }));
    EXPECT_EQ(coin(), 1000);
    EXPECT_EQ(heroLevel(), 10);

    // The logout drops the controllers with the stores: a late reply reaches neither.
    DataCollection::clearData();
    server.push(10007, kFullReply);
    ASSERT_TRUE(runUntil([&] { return recorder.has(10007); }));
    // The reply names two heroes, so a count of 0 shows that neither was put into the emptied
    // store.
    EXPECT_EQ(HeroModel::getInstance()->getHeroCount(), 0u);
}

}  // namespace
