/*
 * Sends the training commands over a loopback connection and checks how the replies change the
 * drill store, the player, the heroes and the items. A test connects, loads a state with loadState
 * or loadMainHero, then sends the next command, mostly through exchange, which sets the canned
 * reply first and waits for a notice from the store. The observer `heard` keeps the notice ids and
 * the levels seen at that moment, so order can be checked as well as outcome.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/Train/TrainWorld.h"
#include "Train/TrainController.h"
#include "Utils/Text/JsonReader.h"
#include "support/PurchaseReports.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using linktest::LinkTest;

// The training commands against the loopback game server. The player owns the main hero
// 1001 (server id 77, level 10, 2 stars) and 500 coins, and holds 8 ore.
class TrainCommandsTest : public LinkTest {
protected:
    TrainCommandsTest() : heroes(folder), data(folder) {
        MainModel::getInstance()->getMainParam()->coin = 500;
        HeroData::store()->initData(HeroData::list({HeroData::mainHero(77, 10, 2)}));
        HeroData::holdItems({HeroData::item(900, HeroData::kOre, 8)});
        support::answerPurchaseReports();
        TrainData::store()->addObserver(&heard);
    }
    ~TrainCommandsTest() override {
        // The observer lives in this fixture, so it must leave the model before `heard` is
        // destroyed. The model may already be gone, hence the null check.
        if (TrainModel* model = TrainModel::existingInstance()) model->removeObserver(&heard);
    }

    static TrainModel* store() { return TrainData::store(); }

    // Answers `command` with `reply`, sends, and waits until the store tells `command`.
    bool exchange(int command, const std::string& reply, const std::function<void()>& send) {
        // Old notices go first, or the wait below would end on one from an earlier exchange. It
        // ends on the first notice of any id, so tests compare heard.ids to pin down which one
        // came.
        heard.ids.clear();
        heard.levels.clear();
        server.answer(command, reply);
        send();
        return runUntil([&] { return !heard.ids.empty(); });
    }
    // `info` is pasted in as raw JSON and must be a complete array; the default holds no heroes.
    // The price is fixed at 30, which the refill test relies on.
    static std::string state(int points, int every, int remaining, const std::string& info = "[]") {
        return R"({"result":1,"data":{"trainingpoint":)" + std::to_string(points) + R"(,"trainingnexttime":)" +
               std::to_string(every) + R"(,"remainingtime":)" + std::to_string(remaining) +
               R"(,"costGold":30,"info":)" + info + "}}";
    }
    bool loadState(const std::string& reply) {
        return exchange(TrainController::kGetMain, reply, [this] { controller.sendGetMainMsg(); });
    }
    bool loadMainHero() {
        return loadState(state(
            5, 300, 100,
            "[" +
                reply::compact(TrainData::heroEntry(
                    1001, {TrainData::drill(11, 1, 1, 1), TrainData::drill(12, 1, 1, 1), TrainData::drill(13, 4, 1, 7),
                           TrainData::drill(14, 1, 1, 1), TrainData::drill(15, 1, 1, 1)})) +
                "]"));
    }
    // The last match wins. "(not sent)" keeps a command that did not go out apart from one sent
    // with an empty body, which gives "".
    std::string lastBody(int command) const {
        std::string body = "(not sent)";
        for (const auto& record : server.records()) {
            if (record.command == command) body = record.json;
        }
        return body;
    }
    std::vector<platform::JavaCall> purchases() const {
        std::vector<platform::JavaCall> out;
        for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls()) {
            if (call.method == "onPurchase") out.push_back(call);
        }
        return out;
    }

    // heroes and data are built from folder, so it has to be declared before them; it is also
    // destroyed after them.
    TableFolder folder;
    HeroData heroes;
    TrainData data;
    TrainNotices heard;
    TrainController controller;
};

TEST_F(TrainCommandsTest, TheStateSetsThePointsAndTheirRegeneration) {
    connect();
    struct Case {
        int points, every, remaining;
        int wantPoints, wantNext, wantFull;
    };
    // The time until full is the whole intervals still missing after the next point, plus the
    // remaining seconds: 5 of 20 points give 14 * 300 + 100 = 4300. With nothing remaining below
    // the cap of 20 the point is credited, so 5 becomes 6 and the time 14 * 300 = 4200. 25 is over
    // the cap and stays. The last row would overflow an int and is held at 2147483647.
    const Case cases[] = {
        {5, 300, 100, 5, 100, 4300}, {5, 300, 0, 6, 300, 4200},  // a point has just come due
        {19, 300, 0, 20, 300, 0},    {20, 300, 100, 20, 100, 0},
        {25, 300, 0, 25, 0, 0},      {-2147483647, 300, 5, -2147483647, 5, 2147483647},  // kept in range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        ASSERT_TRUE(loadState(state(c.points, c.every, c.remaining)));
        EXPECT_EQ(heard.ids, (std::vector<int>{10040}));
        EXPECT_EQ(store()->getDrillPoint(), c.wantPoints);
        EXPECT_EQ(store()->getResNextPointTime(), c.wantNext);
        EXPECT_EQ(store()->getDrillResTime(), c.wantFull);
        EXPECT_EQ(store()->getEverySecResTime(), c.every);
        EXPECT_EQ(store()->getCostGold(), 30);
    }
    EXPECT_EQ(lastBody(TrainController::kGetMain), "");
}

TEST_F(TrainCommandsTest, ADrillIsRaisedBeforeTheNoticeThenPointsPlayerHeroesAndItems) {
    connect();
    ASSERT_TRUE(loadMainHero());
    const std::string after = R"({"result":1,"data":{"trainingpoint":4,"trainingnexttime":300,"remainingtime":50,)"
                              R"("coin":440,"petList":[{"id":77,"level":11}],)"
                              R"("itemList":[{"id":900,"templateId":6001,"stack":6,"stat":"U"}]}})";
    // The reply names no drill or level, so the model raises the one recorded here; this has to
    // come before the send.
    store()->setCurDrillId(1001, 13);
    ASSERT_TRUE(exchange(TrainController::kDrill, after, [this] { controller.sendDrillMsg(77, "13"); }));
    // The request names the hero by the server id 77, while the store is asked by the template id
    // 1001.
    EXPECT_EQ(lastBody(TrainController::kDrill), R"({"drillId":"13","petId":77})");
    EXPECT_EQ(heard.ids, (std::vector<int>{10041}));
    EXPECT_EQ(heard.levels, (std::vector<int>{5})) << "raised before the notice";
    EXPECT_EQ(store()->getDrillPoint(), 4);
    EXPECT_EQ(store()->getDrillResTime(), 15 * 300 + 50);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 440);
    EXPECT_EQ(HeroData::store()->searchHeroById(77)->level, 11);
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(HeroData::kOre), 6);
    EXPECT_FALSE(controller.isDrillInFlight());

    // A slot-2 child moves to the row of its next level.
    const long long child = 1001LL * 100000 + 21307;
    store()->setCurDrillId(1001, child);
    ASSERT_TRUE(exchange(TrainController::kDrill, after, [&] { controller.sendDrillMsg(77, std::to_string(child)); }));
    EXPECT_EQ(lastBody(TrainController::kDrill), R"({"drillId":"100121307","petId":77})");
    EXPECT_EQ(store()->getSingleBaseParamById(1001, 13)->childId2, child + 1);
    EXPECT_EQ(store()->getSingleBaseParamById(1001, 13)->childId1, 1001LL * 100000 + 11301);

    // A drill the model no longer knows changes no level but applies the rest.
    store()->setCurDrillId(1001, 55);
    ASSERT_TRUE(exchange(TrainController::kDrill, state(3, 300, 50), [this] { controller.sendDrillMsg(77, "55"); }));
    EXPECT_EQ(heard.levels, (std::vector<int>{5}));
    EXPECT_EQ(store()->getDrillPoint(), 3);
}

TEST_F(TrainCommandsTest, AnyDrillReplyEndsTheFlightButOnlyAnAcceptedOneChangesTheStore) {
    connect();
    ASSERT_TRUE(loadMainHero());
    // loadMainHero left its own notice here, and the test ends by expecting none.
    heard.ids.clear();
    server.answer(TrainController::kDrill, R"({"result":0,"msg":"no"})");
    store()->setCurDrillId(1001, 13);
    // Sent without exchange, which would wait for a notice that a refusal does not bring.
    controller.sendDrillMsg(77, "13");
    EXPECT_TRUE(controller.isDrillInFlight());
    ASSERT_TRUE(runUntil([&] { return !controller.isDrillInFlight(); })) << "a refusal ends it";

    // The link drops text that is no JSON before any listener; handed over, it ends it too.
    controller.sendDrillMsg(77, "13");
    controller.onRecvMessage(TrainController::kDrill, "{oops");
    EXPECT_FALSE(controller.isDrillInFlight());
    EXPECT_TRUE(heard.ids.empty());
    EXPECT_EQ(store()->getSingleBaseParamById(1001, 13)->lv, 4);
    EXPECT_EQ(store()->getDrillPoint(), 5);
}

TEST_F(TrainCommandsTest, ARefillReportsTheOldPriceAndStoresTheNewOne) {
    connect();
    ASSERT_TRUE(loadMainHero());
    MainModel::getInstance()->getMainParam()->gold = 100;
    const char* refill = R"({"result":1,"data":{"costGold":60,"trainingpoint":20,"traingingtime":0,"gold":70,)"
                         R"("petList":[],"itemList":[]}})";
    ASSERT_TRUE(exchange(TrainController::kBuyDrillPoint, refill, [this] { controller.sendBuyDrillPointMsg(); }));
    EXPECT_EQ(lastBody(TrainController::kBuyDrillPoint), "");
    EXPECT_EQ(heard.ids, (std::vector<int>{10042}));
    const std::vector<platform::JavaCall> reports = purchases();
    ASSERT_EQ(reports.size(), 1u);
    // The report carries a label, a count of 1 and the price paid. That price is the 30 of the
    // loaded state, so it must be read before the reply's 60 replaces it.
    EXPECT_EQ(reports[0].args.at(0).asString(), "购买训练点");
    EXPECT_EQ(reports[0].args.at(1).asInt(), 1);
    EXPECT_DOUBLE_EQ(reports[0].args.at(2).asDouble(), 30.0);
    EXPECT_EQ(store()->getCostGold(), 60);
    EXPECT_EQ(store()->getDrillPoint(), 20);
    EXPECT_EQ(store()->getDrillResTime(), 0);
    EXPECT_EQ(store()->getEverySecResTime(), 300) << "left as it was";
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 70);
}

}  // namespace
