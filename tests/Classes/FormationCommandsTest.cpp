/*
 * Drives the line-up controller through the player's actions and the server's messages, then
 * checks return codes, slots, notices, log lines and the request bodies the loopback server
 * recorded. The models and the controller are singletons, so the fixture and the tests work on
 * shared state that a test sets up before it acts. A full line-up is a vector of nine places
 * indexed by slot, holding a hero id or -1. Replies and pushes arrive asynchronously: a test
 * prepares the server's answer, sends, and waits with runUntil or waitForRequests before it reads
 * the outcome.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/FormationModule/FormationWorld.h"
#include "FightModule/FightController.h"
#include "Utils/Text/JsonReader.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using linktest::LinkTest;

// The line-up commands against the loopback game server. The player owns the main hero
// 1 and the heroes 2 and 3 (powers 500, 200, 300), with 1000 coin.
class FormationCommandsTest : public LinkTest {
protected:
    FormationCommandsTest() : data(folder) {
        MainModel::getInstance()->getMainParam()->coin = 1000;
        FormationData::own(
            {mainHero(), FormationData::skilled(2, 2, {}, 3, 200), FormationData::skilled(3, 3, {}, 0, 300)});
        // Both observers are registered after the heroes are in place, so setting up the data
        // leaves no notices in them.
        model()->addObserver(&heard);
        HeroModel::getInstance()->addObserver(&heroNotices);
    }
    // The destructor body runs before the members are destroyed, so the observers still exist
    // while they are taken off. The models are singletons, not members, and would otherwise be
    // left pointing at dead observers.
    ~FormationCommandsTest() override {
        model()->removeObserver(&heard);
        // existingInstance() can give null, which means there is nothing to unregister from.
        if (HeroModel* heroes = HeroModel::existingInstance()) heroes->removeObserver(&heroNotices);
    }

    // Starts from the same record as the other heroes, with battle flag 1 and power 500, then
    // overwrites the two fields that set the main hero apart.
    static Json::Value mainHero() {
        Json::Value hero = FormationData::skilled(1, 1, {}, 1, 500);
        hero["type"] = 1;
        hero["templateId"] = HeroData::kMainTemplate;
        return hero;
    }
    // Static, like controller(), so that the lambdas in the case tables can call it without
    // capturing the fixture.
    static FormationModel* model() { return FormationModel::getInstance(); }
    static FormationController* controller() { return FormationController::getInstance(); }
    static Json::Value parsed(const std::string& text) { return support::parsed(text); }
    std::vector<Json::Value> bodiesOf(int command) const { return support::bodiesOf(server, command); }
    size_t sent(int command) const { return bodiesOf(command).size(); }
    std::vector<int> lineUp() const {
        std::vector<int> out;
        model()->getFormation(out, false);
        return out;
    }
    // The normal line-up loaded from the battle flags: main hero on 0, hero 2 on 2.
    void loadNormal() {
        // In normal mode this load completes within the call, without a server reply. The notices
        // it raises are dropped, so a test hears only what its own actions cause; heroNotices is
        // left as it is.
        controller()->handleFormation();
        heard.clear();
    }

    // Must stay ahead of data, which is constructed from it: members are initialised in the order
    // they are declared.
    TableFolder folder;
    FormationData data;
    FormationNotices heard;
    HeroNotices heroNotices;
};

TEST_F(FormationCommandsTest, LoadingFromBattleFlagsIgnoresFlagsOutsideTheSlots) {
    // A battle flag is the slot number plus one: flag 3 puts hero 2 on slot 2, and flag 9 puts
    // hero 3 on slot 8, the last. Flags 10 and -5 fit no slot, so heroes 4 and 5 stay off the
    // field and account for the two log lines.
    FormationData::own({mainHero(), FormationData::skilled(2, 2, {}, 3), FormationData::skilled(3, 3, {}, 9),
                        FormationData::skilled(4, 4, {}, 10), FormationData::skilled(5, 5, {}, -5)});
    controller()->handleFormation();
    EXPECT_EQ(lineUp(), FormationData::slots({{0, 1}, {2, 2}, {8, 3}}));
    EXPECT_EQ(heard.kinds, (std::vector<int>{7, 0, 1, 5, 6})) << "loaded, then the main hero selected";
    EXPECT_EQ(model()->getCurSelectedHero(), 1);
    EXPECT_EQ(model()->getMaxHeroCount(), 6);
    EXPECT_EQ(logs.count("outside the slots"), 2u);
    EXPECT_TRUE(server.records().empty()) << "nothing asked of the server";
}

TEST_F(FormationCommandsTest, TheRoleLoginSetsBothLineUpsQuietly) {
    // The reply must be set before connect(), since the login goes out while connecting. Its
    // matrix is indexed by slot: hero 2 on slot 0 and hero 1 on slot 4.
    server.answer(11000, R"({"result":1,"hasRole":true,"data":{"matrix":[2,"x",-1,-1,1,-1,-1,-1,-1]}})");
    connect();
    EXPECT_EQ(lineUp(), FormationData::slots({{0, 2}, {4, 1}})) << "a slot id that is no number is empty";
    // The login's line-up becomes the baseline, so it doesn't count as a change by the player.
    EXPECT_FALSE(model()->isFormationChanged());
    EXPECT_TRUE(heard.kinds.empty());
}

TEST_F(FormationCommandsTest, APushedLineUpIsLoadedReadTypeChecked) {
    struct Case {
        const char* name;
        const char* push;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"the server's slots", R"({"result":1,"data":{"pets":[-1,3,-1,-1,1,-1,-1,-1,-1]}})",
         FormationData::slots({{1, 3}, {4, 1}})},
        {"ids that are no numbers are empty slots", R"({"result":1,"data":{"pets":["x",3,{},-1,1,-1,-1,-1,-1]}})",
         FormationData::slots({{1, 3}, {4, 1}})},
    };
    connect();
    // Called only to create the controller: a push that arrives while none exists is missed, as
    // the next test shows.
    controller();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases expect the same slots, so the line-up is emptied first; otherwise the second
        // could pass on what the first left behind. Clearing the notices makes the wait below end
        // on this push alone.
        model()->setFormation({});
        heard.clear();
        server.push(FormationController::kPushFormation, c.push);
        ASSERT_TRUE(runUntil([&] { return !heard.kinds.empty(); }));
        EXPECT_EQ(lineUp(), c.expected);
        EXPECT_EQ(heard.kinds, (std::vector<int>{7, 0, 1, 5, 6}));
        EXPECT_EQ(model()->getMaxHeroCount(), 6);
    }
    // "pets" that is no array: an empty line-up, no exception.
    heard.clear();
    server.push(FormationController::kPushFormation, R"({"result":1,"data":{"pets":7}})");
    ASSERT_TRUE(runUntil([&] { return !heard.kinds.empty(); }));
    // The result is a vector with no elements, not nine slots of -1.
    EXPECT_EQ(heard.formation.slots, std::vector<int>());
}

TEST_F(FormationCommandsTest, APushWithNoControllerIsMissed) {
    connect();
    loadNormal();
    // Released only after loadNormal(), which needs the controller to fill the line-up that must
    // survive.
    FormationController::releaseInstance();
    server.push(FormationController::kPushFormation, R"({"result":1,"data":{"pets":[3,-1,-1,-1,-1,-1,-1,-1,-1]}})");
    server.answer(12001, R"({"result":1})");
    // This exchange is a marker: its reply is sent after the push, so once it is recorded the push
    // has been through as well. Had it been applied, hero 3 would stand on slot 0.
    link->sendMessage(12001, "");
    ASSERT_TRUE(runUntil([&] { return recorder.has(12001); }));
    EXPECT_EQ(lineUp(), FormationData::slots({{0, 1}, {2, 2}}));
}

// Codes seen here: 0 done or nothing to do, -1 the main hero can't leave, -2 the field is full, -3
// no such hero or slot, -6 no HP left in the trial, -7 nobody on the field in the trial. A case
// without setUp runs on the normal line-up, and a null logLine means the log isn't checked.
TEST_F(FormationCommandsTest, ReturnCodesOfThePlayersActions) {
    struct Case {
        const char* name;
        std::function<void(FormationCommandsTest&)> setUp;
        std::function<int()> act;
        int code;
        const char* logLine;
        std::vector<int> lineUpAfter;
    };
    const std::vector<int> normal = FormationData::slots({{0, 1}, {2, 2}});
    const Case cases[] = {
        {"no hero", nullptr, [] { return controller()->selectHero(-1); }, -3, nullptr, normal},
        {"a hero not owned", nullptr, [] { return controller()->selectHero(44); }, -3, "searchHeroById  FALSE!!!!!",
         normal},
        {"a hero on the field stays", nullptr, [] { return controller()->selectHero(2); }, 0, nullptr, normal},
        {"a hero from the list goes on", nullptr, [] { return controller()->selectHero(3); }, 0, nullptr,
         FormationData::slots({{0, 1}, {1, 3}, {2, 2}})},
        {"the field full",
         [](FormationCommandsTest&) {
             // Six heroes reach the maximum hero count while three slots are still empty, so it is
             // the count that refuses hero 3, not a lack of room.
             model()->setFormation({1, 2, 5, 6, 7, 8, -1, -1, -1});
         },
         [] { return controller()->selectHero(3); }, -2, "ERROR! ---> too many hero!",
         std::vector<int>{1, 2, 5, 6, 7, 8, -1, -1, -1}},
        {"slot 9", nullptr, [] { return controller()->selectHeroByPos(kNoPos); }, -3, nullptr, normal},
        {"an empty slot", nullptr, [] { return controller()->selectHeroByPos(5); }, 0, nullptr, normal},
        {"a hero's slot takes it off", nullptr, [] { return controller()->selectHeroByPos(2); }, 0, nullptr,
         FormationData::slots({{0, 1}})},
        {"the main hero stays", nullptr, [] { return controller()->selectHeroByPos(0); }, -1,
         "ERROR! ---> main hero can not off field", normal},
        {"taking off a hero not owned", nullptr, [] { return controller()->procHeroOffField(44); }, -3,
         "searchHeroById  FALSE!!!!!", normal},
        {"the trial: no HP left",
         [](FormationCommandsTest&) {
             model()->setFormationMode(FORMATION_MODE_TRAIL);
             model()->setFormation(FormationData::slots({{0, 1}}));
             HeroModel::getInstance()->setHp(3, 0);
         },
         [] { return controller()->selectHero(3); }, -6, nullptr, FormationData::slots({{0, 1}})},
        {"the trial: the main hero may leave",
         [](FormationCommandsTest&) {
             // The same action on slot 0 gives -1 in normal mode; in the trial it succeeds and
             // leaves nine empty slots.
             model()->setFormationMode(FORMATION_MODE_TRAIL);
             model()->setFormation(FormationData::slots({{0, 1}}));
         },
         [] { return controller()->selectHeroByPos(0); }, 0, nullptr, FormationData::slots({})},
        {"the trial with nobody on the field",
         [](FormationCommandsTest&) {
             model()->setFormationMode(FORMATION_MODE_TRAIL);
             model()->setFormation(FormationData::slots({}));
         },
         [] { return FormationController::checkTrailFormation(); }, -7, nullptr, FormationData::slots({})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode must be back to normal before loadNormal(), because in trial mode
        // handleFormation() asks the server instead of reading the battle flags. Hero 3 gets HP
        // again since one case sets it to 0.
        model()->setFormationMode(FORMATION_MODE_NORMAL);
        HeroModel::getInstance()->setHp(3, 50);
        loadNormal();
        if (c.setUp) c.setUp(*this);
        // Cleared after the set-up, so a matching line can only come from the action itself.
        logs.clear();
        EXPECT_EQ(c.act(), c.code);
        if (c.logLine != nullptr) {
            EXPECT_TRUE(logs.contains(c.logLine));
        }
        EXPECT_EQ(lineUp(), c.lineUpAfter);
    }
}

TEST_F(FormationCommandsTest, AHeroRefusedIsStillSelectedWithItsSkills) {
    loadNormal();
    model()->setFormation({1, 2, 5, 6, 7, 8, -1, -1, -1});
    EXPECT_EQ(controller()->selectHero(3), -2);
    EXPECT_EQ(model()->getCurSelectedHero(), 3);
    // These are the last two kinds of a full load, the ones for the selection. No kind of a
    // line-up change appears, and setFormation() above raised nothing either, as the list wasn't
    // cleared after it.
    EXPECT_EQ(heard.kinds, (std::vector<int>{5, 6}));
    EXPECT_FALSE(model()->isHeroOnField(3));
}

TEST_F(FormationCommandsTest, AnUnchangedLineUpIsNotSentButStillAnswered) {
    connect();
    loadNormal();
    EXPECT_EQ(controller()->handleFormationLocal(), 0);
    // The success notice is already there when the call returns, before any frame has run, so a
    // screen waiting for the upload can go on as usual.
    EXPECT_EQ(heard.uploads, (std::vector<bool>{true}));
    // A few frames give a request sent by mistake the time to reach the server; without them the
    // zero below would prove little.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(sent(FormationController::kUploadFormation), 0u);
}

TEST_F(FormationCommandsTest, AnAcceptedUploadAppliesTheReplyAndTellsTheHeroScreens) {
    server.answer(FormationController::kUploadFormation,
                  R"({"result":1,"data":{"coin":700,"petList":[{"id":3,"templateId":3003,"level":41,"stat":"U"}],)"
                  R"("itemList":[{"id":100,"templateId":6001,"stack":9,"stat":"I"}]}})");
    connect();
    loadNormal();
    // Hero 3 takes slot 1, the first empty one, which turns the line-up into 1, 3, 2. Without this
    // change nothing would be sent and no reply applied.
    ASSERT_EQ(controller()->selectHero(3), 0);
    EXPECT_EQ(controller()->handleFormationLocal(), 0);
    EXPECT_EQ(controller()->handleFormationLocal(), -4) << "the first still waits for its reply";
    ASSERT_TRUE(runUntil([&] { return !heard.uploads.empty(); }));
    EXPECT_EQ(bodiesOf(FormationController::kUploadFormation),
              (std::vector<Json::Value>{parsed(R"({"petList":[1,3,2,-1,-1,-1,-1,-1,-1],"maxCombo":0})")}));
    EXPECT_EQ(heard.uploads, (std::vector<bool>{true}));
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 700);
    EXPECT_EQ(HeroModel::getInstance()->searchHeroById(3)->level, 41);
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(HeroData::kOre), 9);
    // Exactly one notice reaches the hero observers, although the reply changes coin, a hero and
    // an item.
    EXPECT_EQ(heroNotices.ids, (std::vector<int>{10002}));
    EXPECT_FALSE(controller()->isUploadPending());
}

TEST_F(FormationCommandsTest, OnlyResultOneIsAcceptance) {
    struct Case {
        const char* name;
        const char* reply;
        bool accepted;
    };
    const Case cases[] = {
        {"1", R"({"result":1,"data":{"coin":700}})", true},
        {"true", R"({"result":true,"data":{"coin":700}})", true},
        {"2 is a refusal", R"({"result":2,"msg":"No","data":{"coin":700}})", false},
        {"0", R"({"result":0,"data":{"coin":700}})", false},
        {"no result", R"({"data":{"coin":700}})", false},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainModel::getInstance()->getMainParam()->coin = 1000;
        // Each case starts with the main hero alone, so that selecting hero 3 is a real change
        // again. An unchanged line-up would be answered with true without asking the server.
        model()->setFormation(FormationData::slots({{0, 1}}));
        // The line-up is set directly here, without the load that sets the hero limit, so the
        // limit is given by hand for selectHero() to accept hero 3.
        model()->setMaxHeroCount(6);
        ASSERT_EQ(controller()->selectHero(3), 0);
        heard.clear();
        server.answer(FormationController::kUploadFormation, c.reply);
        ASSERT_EQ(controller()->handleFormationLocal(), 0);
        ASSERT_TRUE(runUntil([&] { return !heard.uploads.empty(); }));
        EXPECT_EQ(heard.uploads, (std::vector<bool>{c.accepted}));
        EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, c.accepted ? 700 : 1000);
        EXPECT_TRUE(support::popups().empty()) << "a refused upload shows nothing";
        EXPECT_FALSE(controller()->isUploadPending());
    }
}

TEST_F(FormationCommandsTest, AnUnansweredUploadIsFreedAfterTwentySeconds) {
    server.silence(FormationController::kUploadFormation);
    connect();
    loadNormal();
    ASSERT_EQ(controller()->selectHero(3), 0);
    ASSERT_EQ(controller()->handleFormationLocal(), 0);
    // The two steps straddle the limit: at 19.5 seconds a second upload is still turned away with
    // -4, at 20.5 the pending mark is gone.
    advance(19.5f);
    EXPECT_EQ(controller()->handleFormationLocal(), -4);
    advance(1.0f);
    EXPECT_FALSE(controller()->isUploadPending());
}

TEST_F(FormationCommandsTest, AReconnectionFreesTheUpload) {
    server.answer(11000, R"({"result":1,"hasRole":true})");
    server.answer(9999, R"({"result":1})");
    server.silence(FormationController::kUploadFormation);
    connect();
    loadNormal();
    ASSERT_EQ(controller()->selectHero(3), 0);
    ASSERT_EQ(controller()->handleFormationLocal(), 0);
    ASSERT_TRUE(controller()->isUploadPending());
    server.closeConnections();
    // The loss has to be noticed first; the message sent after it then brings about the
    // reconnection, which the reply to 9999 confirms.
    ASSERT_TRUE(runUntil([&] { return !link->isConnected(); }));
    link->sendMessage(12001, "");
    ASSERT_TRUE(runUntil([&] { return recorder.has(9999); }));
    EXPECT_FALSE(controller()->isUploadPending());
}

TEST_F(FormationCommandsTest, TheTrialLoadsFromTheServerAndUploadsApart) {
    // Hero 44 isn't owned and the third entry names no hero, so neither adds its power: the total
    // stays 400. Heroes 3 and 2 are placed by "matrix", whatever their order in "petList".
    server.answer(FormationController::kTrailFormation,
                  R"({"result":1,"data":{"petList":[{"petId":3,"battlePower":300.7,"fullHp":800,"hp":200},)"
                  R"({"petId":44,"battlePower":10,"fullHp":1,"hp":1},{"battlePower":5},)"
                  R"({"petId":2,"battlePower":100.6,"fullHp":400,"hp":400}],)"
                  R"("matrix":[-1,3,-1,-1,2,-1,-1,-1,-1],"nuqi":12}})");
    server.answer(FormationController::kUploadTrailFormation, R"({"result":1})");
    connect();
    loadNormal();
    const std::vector<int> normal = lineUp();

    model()->setFormationMode(FORMATION_MODE_TRAIL);
    controller()->handleFormation();
    // Unlike the normal load, this one is finished only when the reply arrives, so nothing of the
    // trial can be checked before the first notice.
    ASSERT_TRUE(runUntil([&] { return !heard.kinds.empty(); }));
    EXPECT_EQ(bodiesOf(FormationController::kTrailFormation), (std::vector<Json::Value>{Json::objectValue}));
    EXPECT_EQ(lineUp(), FormationData::slots({{1, 3}, {4, 2}}));
    const HeroParam* hero = HeroModel::getInstance()->searchHeroById(3);
    EXPECT_EQ(hero->hp, 800);
    EXPECT_EQ(hero->curHp, 200);
    EXPECT_EQ(HeroModel::getInstance()->getRage(), 12);
    EXPECT_EQ(model()->getCurSelectedHero(), 3) << "the first hero of the trial line-up";
    // The fraction is cut after each addition: 300 + 100.6 is 400.6 and becomes 400, while adding
    // first would give 401.3 and so 401.
    EXPECT_EQ(heard.formation.fighting, 400) << "300.7 gives 300, then + 100.6 gives 400";
    // Hero 3 has 200 of 800 HP, which is 25 percent.
    EXPECT_EQ(heard.formation.rows[1].hpPercent, 25.0f);
    EXPECT_TRUE(logs.contains("procTrailFormation: hero 44 is not owned, left out"));
    EXPECT_EQ(model()->getMaxHeroCount(), 6);

    // Unchanged or not, the trial uploads 14033; its reply gives the normal line-up back.
    heard.clear();
    ASSERT_EQ(controller()->handleFormationLocal(), 0);
    ASSERT_TRUE(runUntil([&] { return !heard.uploads.empty(); }));
    EXPECT_EQ(bodiesOf(FormationController::kUploadTrailFormation),
              (std::vector<Json::Value>{parsed(R"({"petList":[-1,3,-1,-1,2,-1,-1,-1,-1],"maxCombo":0})")}));
    EXPECT_EQ(sent(FormationController::kUploadFormation), 0u);
    EXPECT_EQ(lineUp(), normal);
    // heroNotices isn't cleared in this test, so the list also shows that loading the trial raised
    // no hero notice.
    EXPECT_TRUE(heroNotices.ids.empty()) << "the trial's reply is not applied to the stores";
}

TEST_F(FormationCommandsTest, ATrialRefusalShowsItsMessage) {
    server.answer(FormationController::kTrailFormation, R"({"result":2,"msg":"Trial closed"})");
    connect();
    model()->setFormationMode(FORMATION_MODE_TRAIL);
    controller()->handleFormation();
    ASSERT_TRUE(runUntil([&] { return !support::popups().empty(); }));
    EXPECT_EQ(support::popups().front()->getText(), "Trial closed");
    // The refused load leaves no slots at all, rather than nine empty ones.
    EXPECT_TRUE(lineUp().empty());
}

TEST_F(FormationCommandsTest, AnEmptyLineUpIsNotUploaded) {
    // Without a reply the load can't fill the line-up, so the checks below see the state the
    // refused upload left.
    server.silence(FormationController::kTrailFormation);
    connect();
    model()->setFormationMode(FORMATION_MODE_TRAIL);
    EXPECT_EQ(controller()->handleFormationLocal(), -5);
    EXPECT_TRUE(logs.contains("ERROR ---> handleFormationLocal, formation pos less than FORMATION_MAX_POS_COUNT"));
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(requests(), (std::vector<int>{11000, FormationController::kTrailFormation})) << "a load instead";
    // The -5 comes back without marking an upload as pending, so a later attempt isn't turned away
    // with -4.
    EXPECT_FALSE(controller()->isUploadPending());
}

TEST_F(FormationCommandsTest, FightRequestsCarryTheLineUp) {
    struct Case {
        int command;
        std::function<void()> send;
    };
    const Case cases[] = {
        {14002, [] { FightController::sendPVEFightMsg(101); }},
        {14061, [] { FightController::sendActivityFightMsg(101); }},
        {14015, [] { FightController::sendTowerFightMsg(101); }},
    };
    connect();
    loadNormal();
    // The first round goes out before the line-up changes and carries flag 0. Selecting hero 3
    // makes it 1 for the whole second round: sending one fight request doesn't reset the change
    // for the next.
    for (const Case& c : cases) c.send();
    ASSERT_EQ(controller()->selectHero(3), 0);
    for (const Case& c : cases) c.send();
    FightController::sendTrailFightMsg(4);
    // One login, three requests in each of the two rounds and one trial request make eight.
    ASSERT_TRUE(waitForRequests(8));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(bodiesOf(c.command),
                  (std::vector<Json::Value>{
                      parsed(R"({"guankaId":101,"flag":0,"petIdList":[1,-1,2,-1,-1,-1,-1,-1,-1],"maxCombo":0})"),
                      parsed(R"({"guankaId":101,"flag":1,"petIdList":[1,3,2,-1,-1,-1,-1,-1,-1],"maxCombo":0})")}));
    }
    // The trial fight sends only its level, with neither line-up nor flag.
    EXPECT_EQ(bodiesOf(14035), (std::vector<Json::Value>{parsed(R"({"hardLevel":4})")}));
}

TEST_F(FormationCommandsTest, AFightRequestNeedsNineSlots) {
    connect();
    // setFormation() takes a short vector as it is; the length is checked when the fight request
    // is built.
    model()->setFormation({1, 2, -1});
    FightController::sendPVEFightMsg(101);
    EXPECT_TRUE(logs.contains("fight request 14002 not sent: the line-up holds 3 slots"));
    server.answer(12001, R"({"result":1})");
    // A later request that does get its reply shows that the link works and that 14002 had its
    // chance to arrive, so its absence means it was held back.
    link->sendMessage(12001, "");
    ASSERT_TRUE(runUntil([&] { return recorder.has(12001); }));
    EXPECT_EQ(sent(14002), 0u);
}

}  // namespace
