/*
 * Drives the reset controller in two ways and checks what reaches the stores. The first two tests
 * send a real request, wait until the store's observer hears a notice, then compare the body the
 * server received with the stored result. The last one hands reply bodies straight to the
 * controller, without the server. The fixture's starting values, coin 1000, four of item 100 and
 * hero 7 at level 30, are what the tests measure changes against.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/HeroModule/HeroWorld.h"
#include "HeroReset/HeroResetController.h"
#include "HeroReset/HeroResetModel.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

namespace {

// The reset's two commands against the loopback server; the reset store's notices heard.
class HeroResetCommandsTest : public linktest::LinkTest {
protected:
    HeroResetCommandsTest() : heroes(folder) {
        MainModel::getInstance()->getMainParam()->coin = 1000;
        HeroData::holdItems({HeroData::item(100, HeroData::kOre, 4)});
        HeroModel::getInstance()->initData(HeroData::list({HeroData::hero(7, HeroData::kBlade, 30)}));
        HeroResetModel::getInstance()->addObserver(&notices);
        HeroResetModel::getInstance()->parseHeroData(Json::Value());
        // Setting up must leave the list empty, since the tests wait for it to become non-empty
        // and would otherwise wake before their own reply.
        notices.ids.clear();
    }
    // The store holds a pointer to a member of this fixture, so it must let go before the members
    // are destroyed.
    ~HeroResetCommandsTest() override { HeroResetModel::getInstance()->removeObserver(&notices); }

    static HeroResetModel* model() { return HeroResetModel::getInstance(); }
    void deliver(int command, const char* body) { HeroResetController::getInstance()->onRecvMessage(command, body); }

    TableFolder folder;
    HeroData heroes;
    HeroNotices notices;
};

TEST_F(HeroResetCommandsTest, APreviewFillsTheStoreAndTells) {
    server.answer(18001, R"({"result":1,"data":{"trials":5,"coin":300,"score":8,)"
                         R"("materialList":[{"id":6001,"num":3},{"id":7001,"num":1}]}})");
    connect();
    HeroResetController::getInstance()->sendHeroReset(7);
    ASSERT_TRUE(runUntil([&] { return !notices.ids.empty(); }));
    // Checked before front() is called, which is undefined on an empty list.
    ASSERT_FALSE(support::bodiesOf(server, 18001).empty());
    EXPECT_EQ(support::bodiesOf(server, 18001).front(), support::parsed(R"({"HeroId":7})"));
    EXPECT_EQ(notices.ids, (std::vector<int>{HERO_RESET_PREVIEW}));
    EXPECT_EQ(model()->getTrials(), 5);
    EXPECT_EQ(model()->getCoin(), 300);
    EXPECT_EQ(model()->getScore(), 8);
    ASSERT_EQ(model()->getRewardItemVec().size(), 2u);
    EXPECT_EQ(model()->getRewardItemVec()[1].id, 7001);
    EXPECT_EQ(model()->getRewardItemVec()[1].num, 1);
}

TEST_F(HeroResetCommandsTest, AConfirmationChangesThePlayerHeroesAndBagThenTells) {
    // The reply touches three stores at once: coin goes from 1000 to 1500, item 100 from 4 to 9,
    // and hero 7 from level 30 to 1.
    server.answer(18002, R"({"result":1,"data":{"coin":1500,)"
                         R"("itemList":[{"id":100,"templateId":6001,"stack":9,"stat":"U"}],)"
                         R"("petList":[{"id":7,"templateId":2001,"level":1,"stat":"U"}]}})");
    connect();
    HeroResetController::sendHeroResetMsg(7, 50);
    ASSERT_TRUE(runUntil([&] { return !notices.ids.empty(); }));
    ASSERT_FALSE(support::bodiesOf(server, 18002).empty());
    EXPECT_EQ(support::bodiesOf(server, 18002).front(), support::parsed(R"({"HeroId":7,"gold":50})"));
    EXPECT_EQ(notices.ids, (std::vector<int>{HERO_RESET_DONE}));
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 1500);
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(HeroData::kOre), 9);
    EXPECT_EQ(HeroModel::getInstance()->searchHeroById(7)->level, 1);
}

// Refused or unreadable replies are no results: nothing stored, nothing told.
TEST_F(HeroResetCommandsTest, RefusedOrUnreadableRepliesChangeNothing) {
    struct Case {
        int command;
        const char* body;
    };
    const Case cases[] = {{18001, R"({"result":2,"msg":"No","data":{"coin":5}})"},
                          {18001, "{not json"},
                          {18001, ""},
                          {18001, nullptr},
                          {18002, R"({"result":2,"msg":"No gold","data":{"coin":5}})"},
                          {18002, "{not json"},
                          {18002, nullptr}};
    // Gives the store a result to lose. The refused bodies carry coin 5, so storing one by mistake
    // would show as 5 in place of 300 here or 1000 for the player.
    model()->parseHeroData(support::parsed(R"({"coin":300,"materialList":[{"id":6001,"num":3}]})"));
    notices.ids.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body != nullptr ? c.body : "null");
        // The call goes directly into the controller, so its effects can be checked at once with
        // no frames to run.
        deliver(c.command, c.body);
        EXPECT_TRUE(notices.ids.empty());
        EXPECT_EQ(model()->getCoin(), 300);
        EXPECT_EQ(model()->getRewardItemVec().size(), 1u);
        EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 1000);
    }
}

}  // namespace
