/*
 * Drives the fight controller over a loopback link and checks the JSON it sends to start and
 * settle fights, and what the replies do to the stores, the waiting scene and the running screen.
 * A test queues a reply with server.answer(), sends, and waits with heard() until the command has
 * come back; server.push() delivers a reply nobody asked for. Most settlement tests call
 * startChapter() first, so that the fight model holds known fighters, and then hand over a
 * WaitingScene. That scene gets one record on success, or one jumpScene() once a failure message
 * is confirmed. The models are singletons shared by all of this, so the fixture detaches its
 * observers and destroys several of them at the end.
 */
#include "ArenaModule/PvpModel.h"
#include "BossModule/BossModel.h"
#include "BossModule/Screens/BossLayer.h"
#include "BossModule/Screens/BossScene.h"
#include "Classes/Communication/LinkFixture.h"
#include "Classes/GuideModule/GuideWorld.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/Fighter.h"
#include "FightModule/IFightSettlement.h"
#include "FormationModule/FormationModel.h"
#include "GiftMall/GiftPopModel.h"
#include "HeroModule/HeroModel.h"
#include "LoveModule/LoveModel.h"
#include "MainModule/Screens/MainCityLoadingScene.h"
#include "MainModule/MainModel.h"
#include "MysteryShop/MysteryShopModel.h"
#include "RobModule/RobController.h"
#include "RobModule/RobModel.h"
#include "ToolModule/ToolModel.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/Scheduler.h"
#include "support/GiftWindows.h"
#include "support/SentBodies.h"
#include "support/fixtures/CityWindowLayouts.h"
#include "support/peers/FightTables.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using linktest::LinkTest;

// The battle scene as the controller sees it: it keeps the records it is handed and
// counts the times it is told to leave.
class WaitingScene : public IFightSettlement {
public:
    void onSettlementConfirmed(tagSettlementInfo info) override { records.push_back(info); }
    void jumpScene() override { ++jumps; }

    std::vector<tagSettlementInfo> records;
    int jumps = 0;
};

// Records the id of each notice in order. A null parameter is stored as -2, so the -1 that tests
// expect comes from a parameter object whose id is -1, not from a null pointer.
class Notices : public Observer {
public:
    void updateSelf(void* param) override { ids.push_back(param ? static_cast<ObserverParam*>(param)->id : -2); }
    std::vector<int> ids;
};

// Fights started and settled against the loopback game server.
class FightProtocolTest : public LinkTest {
protected:
    // The local clock starts here. The shop time of 1767142800 in the chapter settlement lies 3600
    // seconds later, so it is still ahead when the reply arrives.
    static constexpr int kNow = 1767139200;

    FightProtocolTest() {
        // These two texts are what the failure tests look for: "No answer" when a reply does not
        // come in time, "Unreadable" when it comes but is no JSON object.
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10086,\"No answer\"\n10255,\"Unreadable\"\n");
        std::string rewards = "id,damage\n";
        for (int id = BossModel::kFirstRewardId; id <= BossModel::kLastRewardId; ++id) {
            // The damage needed rises by 100 for each id: 16 needs 100, 17 needs 200. The world
            // boss test reads its reward tiers against this.
            rewards += std::to_string(id) + "," + std::to_string((id - 15) * 100) + "\n";
        }
        folder.writePackageTable(DATA_BOSS_REWARD, rewards);
        // Tables are dropped after the files are written, so the next lookup reads these and not
        // what an earlier test had loaded.
        DataManager::getInstance()->resetAll();
        LocalTimer::getInstance()->startTimer(kNow);
        FightModel::getInstance()->addObserver(&fightNotices);
        MainModel::getInstance()->addObserver(&mainNotices);
        connect();
    }
    ~FightProtocolTest() override {
        // The observers are members of this fixture, so the models must forget their addresses
        // before it goes. existingInstance() avoids creating a model merely to detach from it.
        if (FightModel* model = FightModel::existingInstance()) model->removeObserver(&fightNotices);
        if (MainModel* model = MainModel::existingInstance()) model->removeObserver(&mainNotices);
        FightController::destroyInstance();
        FormationModel::destroyInstance();
        MysteryShopModel::destroyInstance();
        // A window left open would be found by support::popups() in the next test.
        for (CustomPop* pop : support::popups()) pop->removeFromParent();
    }

    static FightController* controller() { return FightController::getInstance(); }
    static FightModel* model() { return FightModel::getInstance(); }
    static MainParam* player() { return MainModel::getInstance()->getMainParam(); }

    // The texts the server received for one command, in order.
    std::vector<std::string> textsOf(int command) const {
        std::vector<std::string> texts;
        for (const auto& record : server.records()) {
            if (record.command == command) texts.push_back(record.json);
        }
        return texts;
    }
    // Counts what the recorder holds since it was last cleared, not since this call. A test that
    // expects a second reply to the same command must pass 2 or clear recorder.heard first;
    // otherwise the wait ends at once on the old entry.
    bool heard(int command, size_t times = 1) {
        return runUntil([&] {
            size_t count = 0;
            for (const auto& h : recorder.heard) count += h.command == command ? 1 : 0;
            return count >= times;
        });
    }

    static Json::Value parsedBuff(int id, int cost) {
        Json::Value buff;
        buff["id"] = id;
        buff["cost"] = cost;
        return buff;
    }
    // A successful start: own fighters at 0 to 2 with 40 points, enemies at 3 to 5 with first
    // value 9, and one assistant for side 1 in round 2. The petList entry belongs to the hero
    // store and not to the fight. Fighters get ids of 100 plus their position and 1000 hit points,
    // which the trial's settlement body shows again.
    static Json::Value startReply() {
        Json::Value pets(Json::arrayValue);
        for (int pos : {0, 1, 2}) pets.append(fightjson::fighter(pos));
        Json::Value monsters(Json::arrayValue);
        for (int pos : {3, 4, 5}) monsters.append(fightjson::fighter(pos));
        Json::Value info;
        info["petsInfo"] = fightjson::heroes(pets, 40, 7);
        info["monstersInfo"] = fightjson::monsters(monsters, 20, 9);
        info["assitsInfo"]["iff"] = 1;
        info["assitsInfo"]["monsterRound"] = 2;
        info["assitsInfo"]["assitList"].append(fightjson::fighter(6));
        info["skipFlag"] = 1;
        Json::Value root;
        root["result"] = 1;
        root["data"]["fightInfo"] = info;
        Json::Value hero;
        hero["id"] = 77;
        hero["templateId"] = 41001;
        hero["level"] = 3;
        root["data"]["petList"].append(hero);
        return root;
    }
    // Starts a fight of `command` whose reply is `reply`, and waits for it.
    void start(int command, const std::string& reply, const std::function<void()>& send) {
        // The answer is set before the request goes out, so the server already has it when the
        // request arrives.
        server.answer(command, reply);
        send();
        ASSERT_TRUE(heard(command));
    }
    void startChapter() {
        FormationModel::getInstance()->setFormation({1, 0, 0, 0, 0, 0, 0, 0, 0});
        start(FightController::kPveFight, reply::compact(startReply()),
              [] { FightController::sendPVEFightMsg(101001); });
    }
    // Confirms the one failure message, whose text is `text`.
    void confirmMessage(const std::string& text) {
        std::vector<CustomPop*> mine;
        for (CustomPop* pop : support::popups()) {
            if (pop->getText() == text && pop->getPopType() == CustomPopType::Ok) mine.push_back(pop);
        }
        // Exactly one matching window is demanded, so a message shown twice fails here as well as
        // one that is absent.
        ASSERT_EQ(mine.size(), 1u) << text;
        mine[0]->onBtnClicked(mine[0], engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Ok);
        // A scene change asked for by the confirm takes effect in the main loop, so frames must
        // run before a test looks at the running scene.
        frame();
        frame();
    }

    TableFolder folder;
    Notices fightNotices;
    Notices mainNotices;
    WaitingScene scene;
};

TEST_F(FightProtocolTest, EveryStartSendsItsBody) {
    // Moved after it was saved: a changed line-up.
    FormationModel::getInstance()->setFormation({11, 0, 0, 0, 0, 0, 0, 12, 13});
    // Positions count from 0: hero 12 moves from place 7 to the empty place 2, which gives the
    // list [11,0,12,0,0,0,0,0,13] expected below. The starts must send the line-up as it is now.
    FormationModel::getInstance()->swapFormation(static_cast<HERO_POS>(2), static_cast<HERO_POS>(7));
    FightController::sendPVEFightMsg(101001);
    FightController::sendActivityFightMsg(102);
    FightController::sendTowerFightMsg(200003);
    FightController::sendTrailFightMsg(2);
    controller()->sendCommonFightMsg(900);
    controller()->sendRobFightMsg(-4);
    controller()->sendPVPFightMsg(30, 41, 5005);
    controller()->sendBossFightMsg(8);
    controller()->sendGroupBossFightMsg();
    // Nine fights are started but ten requests are awaited. Waiting for nine could end before the
    // last start has arrived.
    ASSERT_TRUE(waitForRequests(10));

    // Bodies are compared as text, so the order of the keys counts too; the JSON writer puts them
    // in alphabetical order. Only the stage id differs among the three starts that carry the
    // line-up.
    const std::string lineUp = R"("flag":1,"guankaId":%d,"maxCombo":0,"petIdList":[11,0,12,0,0,0,0,0,13]})";
    const auto withLineUp = [&](int id) {
        std::string text = "{" + lineUp;
        return text.replace(text.find("%d"), 2, std::to_string(id));
    };
    EXPECT_EQ(textsOf(14002), (std::vector<std::string>{withLineUp(101001)}));
    EXPECT_EQ(textsOf(14061), (std::vector<std::string>{withLineUp(102)}));
    EXPECT_EQ(textsOf(14015), (std::vector<std::string>{withLineUp(200003)}));
    EXPECT_EQ(textsOf(14035), (std::vector<std::string>{R"({"hardLevel":2})"}));
    EXPECT_EQ(textsOf(14040), (std::vector<std::string>{R"({"fightId":900})"}));
    EXPECT_TRUE(logs.contains(R"({"fightId":900})"));
    EXPECT_EQ(textsOf(14043), (std::vector<std::string>{R"({"enemyId":-4})"}));
    EXPECT_EQ(textsOf(14010), (std::vector<std::string>{R"({"enemyId":5005,"enemyOrderNum":30,"myOrderNum":41})"}));
    EXPECT_EQ(textsOf(17002), (std::vector<std::string>{R"({"bossId":8})"}));
    // The guild boss start has an empty body, not an empty JSON object.
    EXPECT_EQ(textsOf(30026), (std::vector<std::string>{""}));
}

TEST_F(FightProtocolTest, TheStartReplyFillsTheFightAndTheStores) {
    // A value set beforehand shows that the chapter's reply leaves the arena count alone.
    PvpModel::getInstance()->getPvpCount() = 5;
    startChapter();

    ASSERT_NE(HeroModel::getInstance()->searchHeroById(77), nullptr);
    EXPECT_EQ(model()->getHeroList().size(), 3u);
    EXPECT_EQ(model()->getMonsterList().size(), 3u);
    EXPECT_EQ(model()->getMyTotalSp(), 40);
    EXPECT_EQ(model()->getEnemyFirstValue(), 9);
    EXPECT_TRUE(model()->canSkip());
    EXPECT_EQ(model()->getAssistSide(), 1);
    EXPECT_EQ(model()->getAssistEnterRound(), 2);
    EXPECT_EQ(model()->getAssistList().size(), 1u);
    EXPECT_EQ(fightNotices.ids, (std::vector<int>{-1})) << "one notice without parameter";
    EXPECT_EQ(PvpModel::getInstance()->getPvpCount(), 5) << "only the arena's start counts challenges";

    // A settlement that nobody awaits and a command of another feature leave the fight alone.
    server.push(FightController::kPveSettlement, reply::compact(startReply()));
    // This command is pushed after the settlement, so once it has been heard the settlement has
    // been through as well. The notice count must still be 1.
    server.push(19999, reply::compact(startReply()));
    ASSERT_TRUE(heard(19999));
    EXPECT_EQ(fightNotices.ids.size(), 1u);

    Json::Value arena = startReply();
    // Only the arena reply carries the remaining challenges. With lessCount 3 the count goes from
    // 5 to 3, and the later reply without the field must not reset it to 0.
    arena["data"]["lessCount"] = 3;
    start(FightController::kPvpFight, reply::compact(arena), [] { controller()->sendPVPFightMsg(1, 2, 3); });
    EXPECT_EQ(PvpModel::getInstance()->getPvpCount(), 3);
    arena["data"].removeMember("lessCount");
    server.push(FightController::kPvpFight, reply::compact(arena));
    ASSERT_TRUE(heard(FightController::kPvpFight, 2));
    EXPECT_EQ(PvpModel::getInstance()->getPvpCount(), 3) << "a reply without the count keeps it";
    EXPECT_EQ(fightNotices.ids.size(), 3u);
}

// Feeds the answers of the development server's script through the real controller, so that a
// change to either the script or the reply format shows up here. The answers are keyed by command
// number as text.
TEST_F(FightProtocolTest, TheDevWorldAnswersTheChapterFightAndItsSettlement) {
    Json::Value script;
    std::ifstream file(std::string(VARDEL_SOURCE_DIR) + "/tools/devpeers/game-script.json");
    ASSERT_TRUE(reply::parse(std::string(std::istreambuf_iterator<char>(file), {}), script));
    const Json::Value& answers = script["answers"];
    FormationModel::getInstance()->setFormation({1, 2, 0, 0, 0, 0, 0, 0, 0});
    start(FightController::kPveFight, reply::compact(answers["14002"]),
          [] { FightController::sendPVEFightMsg(101001); });
    EXPECT_EQ(model()->getHeroList().size(), 2u);
    EXPECT_EQ(model()->getMonsterList().size(), 1u);
    EXPECT_TRUE(model()->isMySideFirst());

    server.answer(FightController::kPveSettlement, reply::compact(answers["14003"]));
    controller()->handleSettlement(FIGHT_TYPE_CHAPTER, 101001, 3, &scene);
    ASSERT_TRUE(heard(FightController::kPveSettlement));
    ASSERT_EQ(scene.records.size(), 1u);
    EXPECT_EQ(scene.records[0].getCoin, 100);
    EXPECT_EQ(scene.records[0].itemMap, (std::map<int, int>{{1002, 2}, {41004, 1}})) << "an ore and a hero card";
    EXPECT_TRUE(support::popups().empty());
}

TEST_F(FightProtocolTest, AFailedStartLeadsBackToTheCityOnConfirm) {
    struct Case {
        const char* reply;
        const char* message;
    };
    const Case cases[] = {
        {R"({"result":0,"msg":"No fights left"})", "No fights left"},
        {"[1, 2]", "Unreadable"},
    };
    // A good start comes first, so the store has three heroes that a failed one could wrongly
    // clear.
    startChapter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        fightNotices.ids.clear();
        // An extra scene makes the stack deeper than one. The size of 1 checked after the confirm
        // shows that the way back replaces the whole stack and does not just uncover the scene
        // below.
        engine::Director::getInstance()->pushScene(engine::Scene::create());
        frame();
        // The reply is pushed without a request, since a failed start is handled when it arrives
        // and not through a waiting scene.
        server.push(FightController::kPveFight, c.reply);
        ASSERT_TRUE(runUntil([] { return !support::popups().empty(); }));
        EXPECT_TRUE(fightNotices.ids.empty());
        EXPECT_EQ(model()->getHeroList().size(), 3u) << "the fight store keeps its content";
        EXPECT_EQ(dynamic_cast<MainCityLoadingScene*>(engine::Director::getInstance()->getRunningScene()), nullptr)
            << "the message is read first";
        confirmMessage(c.message);
        EXPECT_NE(dynamic_cast<MainCityLoadingScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
        EXPECT_EQ(engine::Director::getInstance()->getSceneStack().size(), 1u);
    }
}

TEST_F(FightProtocolTest, EverySettlementSendsItsBody) {
    startChapter();
    // Enemy 4 drops from 1000 to 400 hit points, which gives the 600 of totalDam in the activity's
    // body. Together with the hero at 0 it also shows up in the two lists of the trial's body.
    model()->getMonsterByIndex(4)->setCurrHP(400);
    model()->getHeroByIndex(1)->setCurrHP(0);
    // The plunder body takes its fight id from the rob model; the id 7 passed to handleSettlement
    // does not appear in it.
    RobModel::getInstance()->setRobFightId(6006);
    struct Case {
        FIGHT_TYPE type;
        int id;
        int command;
        std::string body;
    };
    // The result passed in is 2 for each case, but its key varies: flag, succFlag or succflag. The
    // treasure map shares the chapter's command, and the arena and the trial leave out the id they
    // are given.
    const Case cases[] = {
        {FIGHT_TYPE_CHAPTER, 101001, 14003, R"({"flag":2,"guankaId":101001})"},
        {FIGHT_TYPE_TREASURE_MAP, 321, 14003, R"({"flag":2,"guankaId":321})"},
        {FIGHT_TYPE_ACTIVITY, 102, 14062, R"({"flag":2,"guankaId":102,"totalDam":600})"},
        {FIGHT_TYPE_ARENA, -1, 14011, R"({"flag":2})"},
        {FIGHT_TYPE_TOWER, 200003, 14016, R"({"flag":2,"guankaId":200003})"},
        {FIGHT_TYPE_TRAIL, 5, 14036,
         R"({"enemyList":[{"hp":1000.0,"petId":103},{"hp":400.0,"petId":104},{"hp":1000.0,"petId":105}],)"
         R"("nuqi":40,"petList":[{"hp":1000.0,"petId":100},{"hp":0.0,"petId":101},{"hp":1000.0,"petId":102}],)"
         R"("succFlag":2})"},
        {FIGHT_TYPE_ROB, 7, 14044, R"({"fightId":6006,"succflag":2})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        server.clearRecords();
        controller()->handleSettlement(c.type, c.id, 2, &scene);
        ASSERT_TRUE(waitForRequests(1));
        EXPECT_EQ(textsOf(c.command), (std::vector<std::string>{c.body}));
        EXPECT_EQ(controller()->getSceneFight(), &scene);
        EXPECT_EQ(controller()->getPendingSettlement(), c.command);
    }
    // These types have no request of their own in handleSettlement; both bosses settle through
    // setBossFightSettlement, which also carries the damage.
    for (FIGHT_TYPE silent : {FIGHT_TYPE_MAZE, FIGHT_TYPE_GUIDE, FIGHT_TYPE_WORLD_BOSS, FIGHT_TYPE_GROUP_BOSS}) {
        controller()->handleSettlement(silent, 1, 2, &scene);
    }

    // A second scene makes it visible which call replaces the waiting one: the world boss leaves
    // the old scene in place, the guild boss puts in its own.
    WaitingScene other;
    server.clearRecords();
    controller()->setBossFightSettlement(1, 8, 2500, FIGHT_TYPE_WORLD_BOSS, &other);
    EXPECT_EQ(controller()->getSceneFight(), &scene) << "the world boss's reply replaces the scene itself";
    controller()->setBossFightSettlement(0, 9, 1200, FIGHT_TYPE_GROUP_BOSS, &other);
    EXPECT_EQ(controller()->getSceneFight(), &other);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(requests(), (std::vector<int>{17003, 30027})) << "maze, tutorial and bosses send nothing there";
    EXPECT_EQ(textsOf(17003), (std::vector<std::string>{R"({"bossId":8,"succFlag":1,"totalDam":2500})"}));
    EXPECT_EQ(textsOf(30027), (std::vector<std::string>{R"({"bossId":9,"succFlag":0,"totalDam":1200})"}));
}

TEST_F(FightProtocolTest, TheChapterSettlementBuildsTheRecordAndUpdatesTheStores) {
    startChapter();
    player()->power = 10;
    player()->coin = 100;
    const std::string reply =
        R"({"result":1,"rewards":[5,6,7,8],"data":{"power":55,"energy":21,"gold":70,"coin":900,"getCoin":-5,)"
        R"("getExp":40,"pkgsize":100,"pkgUsesize":7,"starNum":12,"guankaStoreTime":1767142800,"qingyuanPetId":41005,)"
        R"("getItemList":[{"id":3001,"amount":2},{"id":3001,"amount":9},{"id":3002,"amount":1}],)"
        R"("itemList":[{"id":601,"templateId":3001,"stack":2,"stat":"I","amount":2}],)"
        R"("petList":[{"id":78,"templateId":41002,"level":1}]}})";

    // With no scene waiting the reply changes nothing.
    server.push(FightController::kPveSettlement, reply);
    // The reply was heard and still changed nothing: neither the power of 10 nor the item store.
    // Stores are written only for a settlement that a scene awaits.
    ASSERT_TRUE(heard(FightController::kPveSettlement));
    EXPECT_EQ(player()->power, 10);
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(3001), 0);

    server.answer(FightController::kPveSettlement, reply);
    mainNotices.ids.clear();
    controller()->handleSettlement(FIGHT_TYPE_CHAPTER, 101001, 3, &scene);
    // The reply pushed above is already counted, so the second one has to be awaited.
    ASSERT_TRUE(heard(FightController::kPveSettlement, 2));
    ASSERT_EQ(scene.records.size(), 1u);
    const tagSettlementInfo& record = scene.records[0];
    EXPECT_EQ(record.curPower, 55);
    EXPECT_EQ(record.curEnergy, 21);
    EXPECT_EQ(record.curGold, 70);
    EXPECT_EQ(record.curCoin, 900);
    EXPECT_EQ(record.getCoin, 0) << "a loss shows as no gain";
    EXPECT_EQ(record.getExp, 40);
    EXPECT_EQ(record.pkgSize, 100);
    EXPECT_EQ(record.pkgUseSize, 7);
    // The record's items come from getItemList: 3001 appears with 2 and then with 9, and the first
    // entry wins. The item store is filled from itemList instead, which is why it holds 2 of 3001
    // and no 3002 is checked there.
    EXPECT_EQ(record.itemMap, (std::map<int, int>{{3001, 2}, {3002, 1}})) << "a repeated id keeps its first amount";
    // The rewards stand beside data in the reply, not inside it. Only the first three of the four
    // sent are compared here.
    EXPECT_EQ(std::vector<int>(record.rewards, record.rewards + 3), (std::vector<int>{5, 6, 7}));
    // The reply has no such field; the value is worked out by the fight model from the fighters
    // still in it.
    EXPECT_EQ(record.completionPercent, model()->getCompletionPercent());

    EXPECT_EQ(player()->power, 55);
    EXPECT_EQ(player()->energy, 21);
    EXPECT_EQ(player()->gold, 70);
    EXPECT_EQ(player()->coin, 900);
    EXPECT_EQ(player()->starNum, 12);
    // Many player fields change, but observers hear of them in a single notice.
    EXPECT_EQ(mainNotices.ids, (std::vector<int>{-1}));
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(3001), 2);
    EXPECT_NE(HeroModel::getInstance()->searchHeroById(78), nullptr);
    EXPECT_EQ(MysteryShopModel::getInstance()->getStamp(), 1767142800);
    EXPECT_TRUE(MysteryShopModel::getInstance()->getIsMainShow());
    EXPECT_TRUE(MysteryShopModel::getInstance()->getIsInterShow());
    EXPECT_TRUE(LoveModel::getInstance()->findNewPetId(41005));
    // After delivery the controller lets go of the scene and the pending command, so a repeated
    // reply would find nobody waiting. The scene is not told to leave, since it has the result to
    // show.
    EXPECT_EQ(controller()->getSceneFight(), nullptr);
    EXPECT_EQ(controller()->getPendingSettlement(), 0);
    EXPECT_EQ(scene.jumps, 0);
}

TEST_F(FightProtocolTest, TheChapterSettlementOpensItsGiftOffersOutsideTheBattleTutorial) {
    // The gift window is built from this layout file, so it must exist before the reply opens the
    // window.
    ASSERT_TRUE(support::writeLayout(folder.packageRoot() + GiftPopLayer::kLayoutFile, support::giftPopLayout()));
    const std::string reply =
        R"({"result":1,"data":{"power":5,"packageStatus":[{"id":31,"tips":"Pack","price":"120","shengyuTime":60,)"
        R"("actInfo":"12001;5"},{"id":32}]}})";
    // The count is cumulative over both calls: the recorder and the scene's records are not
    // cleared in between, so the second call passes 2.
    const auto settle = [&](const std::string& answer, size_t times) {
        startChapter();
        server.answer(FightController::kPveSettlement, answer);
        controller()->handleSettlement(FIGHT_TYPE_CHAPTER, 101001, 3, &scene);
        ASSERT_TRUE(heard(FightController::kPveSettlement, times));
        ASSERT_EQ(scene.records.size(), times);
    };

    settle(reply, 1);
    EXPECT_EQ(support::giftWindows(),
              (std::vector<std::pair<int, int>>{{31, GiftPopModel::kWindowZOrder}, {32, GiftPopModel::kWindowZOrder}}));
    ASSERT_EQ(GiftPopModel::getInstance()->getOffers().size(), 2u);
    // The actInfo "12001;5" gives one prize. The second offer has only an id and still opens its
    // window.
    EXPECT_EQ(GiftPopModel::getInstance()->getOffers()[0].prizes.size(), 1u);

    // The battle's tutorial step waits at its end: the offers stay away.
    folder.writePackageTable(DATA_GUIDE, guideCsv({GuideRow(101, 1).at(FightController::kGuideFightEnd).head()}));
    DataManager::getInstance()->resetAll();
    GuideManager::destroyInstance();
    // Offer 33 arrives while that step waits. The settlement itself still succeeds, but neither
    // the windows nor the stored offers change.
    settle(R"({"result":1,"data":{"packageStatus":[{"id":33}]}})", 2);
    EXPECT_EQ(support::giftWindows().size(), 2u) << "no new window";
    EXPECT_EQ(GiftPopModel::getInstance()->getOffers()[0].id, 31) << "the offers are not replaced";
}

TEST_F(FightProtocolTest, TheArenaSettlementRanksEvenWithoutAScene) {
    startChapter();
    const std::string reply =
        R"({"result":1,"data":{"curOrderNum":12,"histOrderNum":9,"curOrderInc":30,"bestOrderInc":4,)"
        R"("rewardGold":50,"pvpdaycount":3,"rewardflag":[1,0],"getCoin":80,"getExp":6,)"
        R"("changeInfo":{"coin":480,"itemList":[{"id":602,"templateId":3003,"stack":4,"stat":"I","amount":4}]}}})";
    // Nobody waits for this reply. The ranks, the gold count and the reward flags are taken over
    // all the same, while the items and coins under changeInfo are left until a scene awaits them.
    server.push(FightController::kPvpSettlement, reply);
    ASSERT_TRUE(heard(FightController::kPvpSettlement));
    PvpModel* pvp = PvpModel::getInstance();
    EXPECT_EQ(pvp->getpvpOrder(), 12);
    EXPECT_EQ(pvp->getpvpBestOrder(), 9);
    EXPECT_EQ(pvp->getGoldCount(), 50);
    EXPECT_EQ(pvp->getRewardFlag(), (std::vector<int>{1, 0}));
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(3003), 0) << "the gains are the waiting scene's";

    server.answer(FightController::kPvpSettlement, reply);
    controller()->handleSettlement(FIGHT_TYPE_ARENA, -1, 1, &scene);
    ASSERT_TRUE(heard(FightController::kPvpSettlement, 2));
    ASSERT_EQ(scene.records.size(), 1u);
    // Two different numbers: getCoin 80 is the gain for the record, and coin 480 under changeInfo
    // is the new total for the player.
    EXPECT_EQ(scene.records[0].getCoin, 80);
    EXPECT_EQ(scene.records[0].getExp, 6);
    EXPECT_EQ(scene.records[0].itemMap, (std::map<int, int>{{3003, 4}}));
    EXPECT_EQ(player()->coin, 480);
}

TEST_F(FightProtocolTest, TheTrialSettlementCountsTheCoinAndOffersBuffs) {
    struct Case {
        int coin;
        int gain;
    };
    // The trial's reply carries only the new coin total, so the gain is the difference from what
    // the player had: 450 - 300 = 150, and 300 - 300 = 0. It has to be taken before the new total
    // is stored.
    const Case cases[] = {{300, 0}, {450, 150}};
    startChapter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coin);
        // The first case leaves its own total behind, so the starting value is set again for each
        // one.
        player()->coin = 300;
        Json::Value root;
        root["result"] = 1;
        root["data"]["coin"] = c.coin;
        root["data"]["getScore"] = 15;
        root["data"]["eventTyp"] = 2;
        root["data"]["buffList"].append(parsedBuff(9051, 3));
        root["data"]["buffList"].append(parsedBuff(9055, 5));
        server.answer(FightController::kTrailSettlement, reply::compact(root));
        scene.records.clear();
        recorder.heard.clear();
        controller()->handleSettlement(FIGHT_TYPE_TRAIL, 5, 3, &scene);
        ASSERT_TRUE(heard(FightController::kTrailSettlement));
        ASSERT_EQ(scene.records.size(), 1u);
        EXPECT_EQ(scene.records[0].getCoin, c.gain);
        EXPECT_EQ(scene.records[0].getScore, 15);
        EXPECT_EQ(player()->coin, c.coin);
        EXPECT_TRUE(TowerModel::getInstance()->isBuffTriggered());
        EXPECT_EQ(TowerModel::getInstance()->getBuffPrice(9055), 5);
    }
    // No pending choice, and a list that is no array: no offer is left.
    recorder.heard.clear();
    // This reply is pushed with no scene waiting and still updates the tower model: the earlier
    // offers go, and the price of buff 9055 falls from 5 to 0.
    server.push(FightController::kTrailSettlement, R"({"result":1,"data":{"eventTyp":-1,"buffList":{"id":1}}})");
    ASSERT_TRUE(heard(FightController::kTrailSettlement));
    EXPECT_FALSE(TowerModel::getInstance()->isBuffTriggered());
    EXPECT_EQ(TowerModel::getInstance()->getBuffPrice(9055), 0);
}

TEST_F(FightProtocolTest, ALostPlunderCostsOnlyEnergy) {
    startChapter();
    player()->energy = 30;
    player()->coin = 100;
    Notices robNotices;
    RobModel::getInstance()->addObserver(&robNotices);
    // With flag 0 the reply still contains coins, a fragment and an item list. Only the energy, 30
    // to 28, may be used; the rest must reach neither the stores nor the record.
    const std::string lost =
        R"({"result":1,"data":{"flag":0,"energy":28,"coin":999,"getCoin":70,"fragId":3004,"fragAmount":1,"avoidtime":2,)"
        R"("itemList":[{"id":603,"templateId":3004,"stack":1,"stat":"I","amount":1}]}})";
    server.answer(FightController::kRobSettlement, lost);
    controller()->handleSettlement(FIGHT_TYPE_ROB, 0, 0, &scene);
    ASSERT_TRUE(heard(FightController::kRobSettlement));
    // A lost plunder is a valid result and not a failure, so the scene still gets its record, just
    // without gains.
    ASSERT_EQ(scene.records.size(), 1u);
    EXPECT_EQ(player()->energy, 28);
    EXPECT_EQ(player()->coin, 100);
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(3004), 0);
    EXPECT_EQ(scene.records[0].getCoin, 0);
    EXPECT_TRUE(scene.records[0].itemMap.empty());
    EXPECT_FALSE(scene.records[0].robflag);
    advance(0.2f);
    EXPECT_EQ(robNotices.ids, (std::vector<int>{ROB_COUNT_DOWN})) << "the peace shield counts down";
    // The avoidtime of 2 seconds has been started and one tick has passed, leaving 1. The shield
    // applies even though the plunder was lost.
    EXPECT_EQ(RobController::getInstance()->getRestSeconds(), 1);

    const std::string won = R"({"result":1,"data":{"flag":1,"robflag":1,"coin":170,"getCoin":70,"getExp":9,)"
                            R"("fragId":3004,"fragAmount":1,"avoidtime":0}})";
    server.answer(FightController::kRobSettlement, won);
    // Without this the wait below would end on the reply to the lost plunder.
    recorder.heard.clear();
    controller()->handleSettlement(FIGHT_TYPE_ROB, 0, 3, &scene);
    ASSERT_TRUE(heard(FightController::kRobSettlement));
    ASSERT_EQ(scene.records.size(), 2u);
    EXPECT_EQ(player()->coin, 170);
    EXPECT_EQ(scene.records[1].getCoin, 70);
    EXPECT_TRUE(scene.records[1].robflag);
    // The fragment is not in an item list here; the record builds its entry from fragId and
    // fragAmount.
    EXPECT_EQ(scene.records[1].itemMap, (std::map<int, int>{{3004, 1}}));
    // This observer is a local variable and the rob model lives on, so it must be taken off before
    // the test returns.
    RobModel::getInstance()->removeObserver(&robNotices);
}

TEST_F(FightProtocolTest, TheWorldBossSettlementReturnsToTheBossScene) {
    struct Case {
        const char* data;
        int endFlag;
        int stat;
        int cdSeconds;
        bool pending;
    };
    // While the event runs, winflag decides the state of the boss fought: 2 for a win, 1 for a
    // loss. Once endflag is 1 the nested info block takes over: the state of the second boss
    // becomes 0 and the cool-down is the inner 4, not the outer 30.
    const Case cases[] = {
        {R"({"endflag":0,"winflag":1,"CDSeconds":30})", 0, 2, 30, true},
        {R"({"endflag":0,"winflag":0,"CDSeconds":12})", 0, 1, 12, true},
        {R"({"endflag":1,"winflag":1,"CDSeconds":30,"info":{"CDSeconds":4,"myTotalDam":"900",)"
         R"("bossInfo":[{"id":8,"stat":1},{"id":9,"stat":0}],"reward":[17],"top3":[{"name":"Ann","totalDam":"900"}]}})",
         0, 0, 4, false},
    };
    startChapter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        BossModel* boss = BossModel::getInstance();
        // The boss model is shared by the cases, so its state is set afresh for each. Two bosses
        // with index 1 as the one fought show that the right entry changes.
        boss->m_bossInfos = {bossInfoFromSvr{}, bossInfoFromSvr{}};
        boss->m_bossInfos[1].stat = 1;
        boss->m_fightBossIndex = 1;
        boss->m_totalDam = 250;
        boss->m_showFightResult = false;
        Notices bossNotices;
        boss->addObserver(&bossNotices);
        server.answer(FightController::kBossSettlement, std::string(R"({"result":1,"data":)") + c.data + "}");
        recorder.heard.clear();
        // No scene is passed: the reply itself leads to the boss scene, so there is nobody to call
        // back.
        controller()->setBossFightSettlement(1, 9, 2500, FIGHT_TYPE_WORLD_BOSS, nullptr);
        ASSERT_TRUE(heard(FightController::kBossSettlement));
        // The new scene becomes the running one in the main loop, so one frame is needed before it
        // can be looked at.
        frame();
        auto* back = dynamic_cast<BossScene*>(engine::Director::getInstance()->getRunningScene());
        ASSERT_NE(back, nullptr);
        // The new screen draws an ended event on its first frame and clears the flag.
        EXPECT_EQ(boss->m_endFlag, c.endFlag);
        EXPECT_EQ(back->getLayer()->isActEnd(), !c.pending);
        EXPECT_EQ(boss->m_bossInfos[1].stat, c.stat);
        EXPECT_EQ(boss->m_cdSeconds, c.cdSeconds);
        EXPECT_EQ(boss->m_showFightResult, c.pending);
        // An ended event refreshes the boss data and sends notice 17003. A running one instead
        // sets m_showFightResult, so that the boss scene can show the outcome.
        EXPECT_EQ(bossNotices.ids, c.pending ? std::vector<int>{} : std::vector<int>{17003});
        if (!c.pending) {
            EXPECT_EQ(boss->m_top3[0].name, "Ann");
            // The reply names one player for the top three. The second place keeps rank 0, which
            // marks it as empty.
            EXPECT_EQ(boss->m_top3[1].rank, 0);
            ASSERT_EQ(boss->m_rewardIds.size(), 12u);
            EXPECT_TRUE(boss->m_rewardIds[0].canGet) << "tier 16 needs 100";
            EXPECT_FALSE(boss->m_rewardIds[1].canGet) << "tier 17 is claimed";
        }
        boss->removeObserver(&bossNotices);
    }
}

TEST_F(FightProtocolTest, TheGuildBossSettlementListsTheNewItems) {
    startChapter();
    server.answer(FightController::kGroupBossSettlement,
                  R"({"result":1,"data":{"getCoin":12,"getExp":3,"gold":90,)"
                  R"("itemList":[{"id":604,"templateId":3005,"stack":2,"stat":"I","amount":2}]}})");
    controller()->setBossFightSettlement(1, 2, 3000, FIGHT_TYPE_GROUP_BOSS, &scene);
    ASSERT_TRUE(heard(FightController::kGroupBossSettlement));
    ASSERT_EQ(scene.records.size(), 1u);
    EXPECT_EQ(scene.records[0].getCoin, 12);
    // The guild boss reply has no separate list of gains, so the same itemList entry of 3005 with
    // amount 2 feeds the record.
    EXPECT_EQ(scene.records[0].itemMap, (std::map<int, int>{{3005, 2}}));
    EXPECT_EQ(player()->gold, 90);
}

// No settlement strands the player: a refusal, an unreadable reply and a reply that never
// comes each show one message whose confirm leaves the battle, and touch no store.
TEST_F(FightProtocolTest, AFailedSettlementLeavesTheBattleOnConfirm) {
    struct Case {
        FIGHT_TYPE type;
        int command;
        const char* reply;  // null: no answer at all
        const char* message;
    };
    // Three sorts of failure: a result other than 1 shows the server's own msg; valid JSON whose
    // root is an array, a number or a string counts as unreadable; and a reply that does not
    // arrive runs into the time limit.
    const Case cases[] = {
        {FIGHT_TYPE_CHAPTER, 14003, R"({"result":0,"msg":"Barrier closed"})", "Barrier closed"},
        // The link drops a reply that is no JSON: it never comes.
        {FIGHT_TYPE_CHAPTER, 14003, "<html>", "No answer"},
        {FIGHT_TYPE_ARENA, 14011, "[1]", "Unreadable"},
        {FIGHT_TYPE_TRAIL, 14036, R"({"result":2,"msg":"Trial over"})", "Trial over"},
        {FIGHT_TYPE_ROB, 14044, "42", "Unreadable"},
        {FIGHT_TYPE_GROUP_BOSS, 30027, R"("text")", "Unreadable"},
        {FIGHT_TYPE_TOWER, 14016, nullptr, "No answer"},
    };
    startChapter();
    // Known values in two stores, checked again after each case, so that a failed reply writing to
    // either would show.
    PvpModel::getInstance()->getpvpOrder() = 40;
    player()->coin = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // A fresh scene for each case, so its record and jump counts start from zero.
        WaitingScene waiting;
        recorder.heard.clear();
        if (c.reply != nullptr) {
            server.answer(c.command, c.reply);
        } else {
            // The server must be told to stay quiet, or the command could still get an answer.
            server.silence(c.command);
        }
        if (c.type == FIGHT_TYPE_GROUP_BOSS) {
            controller()->setBossFightSettlement(1, 2, 3, c.type, &waiting);
        } else {
            controller()->handleSettlement(c.type, 1, 1, &waiting);
        }
        if (std::string(c.message) == "No answer") {
            // The wait is checked on both sides of the limit: one second before it the command is
            // still pending, and two more seconds carry it one second past.
            advance(FightController::kSettlementWaitSeconds - 1.0f);
            EXPECT_EQ(controller()->getPendingSettlement(), c.command) << "still waiting";
            advance(2.0f);
        } else {
            ASSERT_TRUE(heard(c.command));
        }
        EXPECT_TRUE(waiting.records.empty()) << "a failure is never a result";
        EXPECT_EQ(waiting.jumps, 0) << "the message is read first";
        // The controller has already let go of the scene while the message is open. The confirm
        // must reach it all the same, as the single jump below shows.
        EXPECT_EQ(controller()->getSceneFight(), nullptr);
        confirmMessage(c.message);
        EXPECT_EQ(waiting.jumps, 1);
        EXPECT_EQ(PvpModel::getInstance()->getpvpOrder(), 40);
        EXPECT_EQ(player()->coin, 100);
        for (CustomPop* pop : support::popups()) pop->removeFromParent();
    }
}

TEST_F(FightProtocolTest, TheWaitIsCountedInRealSecondsWhateverTheBattleSpeed) {
    startChapter();
    server.silence(FightController::kTowerSettlement);
    // At threefold speed a wait counted in game time would be over after a third of the limit, and
    // the first check below would find nothing pending.
    engine::Director::getInstance()->getScheduler()->setTimeScale(3.0f);
    controller()->handleSettlement(FIGHT_TYPE_TOWER, 200001, 1, &scene);
    advance(FightController::kSettlementWaitSeconds - 1.0f);
    EXPECT_EQ(controller()->getPendingSettlement(), FightController::kTowerSettlement);
    advance(2.0f);
    // The scheduler belongs to the shared director, so normal speed is restored before the message
    // is confirmed.
    engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    confirmMessage("No answer");
    EXPECT_EQ(scene.jumps, 1);
}

TEST_F(FightProtocolTest, AFailedWorldBossSettlementStillReturnsToTheBossScene) {
    startChapter();
    server.answer(FightController::kBossSettlement, R"({"result":0,"msg":"The boss has gone"})");
    controller()->setBossFightSettlement(1, 9, 2500, FIGHT_TYPE_WORLD_BOSS, nullptr);
    ASSERT_TRUE(heard(FightController::kBossSettlement));
    // The reply has arrived, but the player has not yet read the message. Leaving for the boss
    // scene waits for the confirm, just as in a battle that has a waiting scene.
    EXPECT_EQ(dynamic_cast<BossScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    confirmMessage("The boss has gone");
    EXPECT_NE(dynamic_cast<BossScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

// The inner block ends the scene's life while its settlement is still unanswered. Its destruction
// must clear both the controller's pointer and the pending command; otherwise a late reply or the
// time limit would call into an object that no longer exists.
TEST_F(FightProtocolTest, ASceneThatGoesAwayIsNotCalledBack) {
    startChapter();
    server.silence(FightController::kPveSettlement);
    {
        WaitingScene gone;
        controller()->handleSettlement(FIGHT_TYPE_CHAPTER, 101001, 3, &gone);
        EXPECT_EQ(controller()->getSceneFight(), &gone);
    }
    EXPECT_EQ(controller()->getSceneFight(), nullptr);
    EXPECT_EQ(controller()->getPendingSettlement(), 0);
}

}  // namespace
