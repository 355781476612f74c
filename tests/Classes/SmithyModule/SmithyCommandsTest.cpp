/*
 * Sends the workshop's commands through the controller to a loopback server and checks the request
 * bodies, the changes the replies make to coin and items, and the notices that follow. A reply
 * first updates the stores, then the rules model tells of changed pieces, and the hero store
 * speaks last. One observer listens to both models and keeps their notices in a single list, so
 * the order between them can be checked. Since replies arrive while the loop runs, the tests wait
 * for a notice, a popup or a recorded command before they look at the result.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/SmithyModule/SmithyWorld.h"
#include "DataCollection.h"
#include "SmithyModule/SmithyController.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using linktest::LinkTest;

// What the rules model and the hero store told, in the order told; the rules model's
// change records copied while they live.
struct WorkshopNotices : Observer {
    struct Notice {
        bool fromSmithy;
        int id;
        tagTOOL_Change_INFO change;
        int command;  // a refusal's data
    };
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        // Both models call the same observer, so the source pointer is what tells their notices
        // apart.
        Notice heard{notice->source == SmithyModel::getInstance(), notice->id, {}, 0};
        if (heard.fromSmithy && notice->id == SmithyController::kCommandRefused) {
            // The id decides what data points to: an int command for a refusal, a change record
            // for the other notices of the rules model. It has to be tested before the cast, as
            // the pointer itself carries no type.
            heard.command = *static_cast<int*>(notice->data);
        } else if (heard.fromSmithy && notice->data != nullptr) {
            heard.change = *static_cast<tagTOOL_Change_INFO*>(notice->data);
        }
        all.push_back(heard);
    }
    // Serves as the wait condition in the tests. Because the hero store is told last, a true
    // answer also means the rules model's notices for that reply are already in the list.
    bool heroHeard(int id) const {
        for (const Notice& n : all) {
            if (!n.fromSmithy && n.id == id) return true;
        }
        return false;
    }
    // Keeps the order of arrival, so the result can be compared index by index with an expected
    // list.
    std::vector<Notice> smithy() const {
        std::vector<Notice> list;
        for (const Notice& n : all) {
            if (n.fromSmithy) list.push_back(n);
        }
        return list;
    }
    std::vector<Notice> all;
};

// The workshop against the loopback server: the sword 100 (level 10 of 20), the helmet
// 102 due for advance with its ore, 1000 coin and 49 gold.
class SmithyCommandsTest : public LinkTest {
protected:
    SmithyCommandsTest() : world(tables) {
        SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 10), SmithyTables::item(102, 7002, 1, 7, 10),
                            SmithyTables::item(103, 7101, 1, 7, 3), SmithyTables::item(200, 6001, 4)});
        // One short of the 50 that the degrade test asks for, so the first attempt fails by a
        // single gold.
        MainModel::getInstance()->getMainParam()->gold = 49;
        SmithyModel::getInstance()->addObserver(&notices);
        HeroModel::getInstance()->addObserver(&notices);
    }
    ~SmithyCommandsTest() override {
        // The models are singletons that outlive the fixture and would otherwise keep a pointer to
        // the destroyed observer. One test takes the first registration off early, so removing it
        // a second time must do no harm.
        SmithyModel::getInstance()->removeObserver(&notices);
        HeroModel::getInstance()->removeObserver(&notices);
    }

    static SmithyController* smithy() { return SmithyController::getInstance(); }
    static Json::Value parsed(const std::string& text) { return support::parsed(text); }
    std::vector<Json::Value> bodies(int command) const { return support::bodiesOf(server, command); }
    static int coin() { return MainModel::getInstance()->getMainParam()->coin; }
    static const tagTOOL_INFO* item(int id) { return ToolModel::getInstance()->GetToolInfo(id); }

    TableFolder tables;
    SmithyTables world;
    WorkshopNotices notices;
};

TEST_F(SmithyCommandsTest, RequestsAreSentOnlyWhenTheirTestsPass) {
    connect();
    // The second argument reaches the server only as autoflag: 1 is sent as 0, while 5 and 0 are
    // both sent as 1.
    EXPECT_EQ(smithy()->handleQH(100, 1), 0);
    EXPECT_EQ(smithy()->handleQH(100, 5), 0);
    EXPECT_EQ(smithy()->handleQH(100, 0), 0);
    EXPECT_EQ(smithy()->handleQH(102, 1), -8);  // due for advance
    // The ore falls from 4 to 1, which leaves the helmet short of material for the advance below.
    SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 10), SmithyTables::item(102, 7002, 1, 7, 10),
                        SmithyTables::item(200, 6001, 1)});
    EXPECT_EQ(smithy()->handleJJ(102, 0), -4);  // ore short
    EXPECT_EQ(smithy()->handleJJ(102, 120), 0);
    const std::vector<int> units{6101, 6101, 6102};
    smithy()->handleQH_HorseBook(103, &units);
    const std::vector<int> none;
    // An empty list is left out of the body altogether, while the filled one above keeps its order
    // and its repeated 6101.
    smithy()->handleQH_HorseBook(103, &none);
    EXPECT_TRUE(smithy()->handleCL(100));
    EXPECT_FALSE(smithy()->handleCLDegrade(100, 50));
    MainModel::getInstance()->getMainParam()->gold = 50;
    // Gold equal to the price is enough.
    EXPECT_TRUE(smithy()->handleCLDegrade(100, 50));
    // Eight of these requests are compared below. The lists are compared whole, so a request sent
    // for one of the refused calls would show up as an extra body.
    ASSERT_TRUE(waitForRequests(9));
    EXPECT_EQ(bodies(12002), (std::vector<Json::Value>{parsed(R"({"autoflag":0,"itemId":100})"),
                                                       parsed(R"({"autoflag":1,"itemId":100})"),
                                                       parsed(R"({"autoflag":1,"itemId":100})")}));
    EXPECT_EQ(bodies(12005), (std::vector<Json::Value>{parsed(R"({"itemId":102})")}));
    EXPECT_EQ(bodies(12003), (std::vector<Json::Value>{parsed(R"({"itemId":103,"itemList":[6101,6101,6102]})"),
                                                       parsed(R"({"itemId":103})")}));
    EXPECT_EQ(bodies(12004), (std::vector<Json::Value>{parsed(R"({"itemId":100})")}));
    EXPECT_EQ(bodies(12013), (std::vector<Json::Value>{parsed(R"({"itemId":100})")}));
}

TEST_F(SmithyCommandsTest, RepliesApplyTheStoresThenTellTheRulesAndTheHeroes) {
    struct Case {
        const char* what;
        int command;
        // A plain function pointer, so the lambdas can capture nothing and reach the controller
        // through getInstance.
        void (*send)();
        const char* reply;
        std::vector<int> smithyKinds;  // in order, with the changed piece's id
        std::vector<int> changedIds;
        // The id the hero store passes on, which is not always the command sent: 12003 is told as
        // 12002 and 12013 as 12004. The loop waits for this id.
        int heroId;
    };
    // A reply's list may mix pieces with materials. Ore 200 stands in the first and the fourth
    // reply, yet no notice is expected for it: the advance lists 102, 200, 100 and tells 102, 100.
    // With an empty list the rules model says nothing, but the hero store is still told.
    const Case cases[] = {
        {"strengthen by two with its flag",
         12002,
         [] { SmithyController::getInstance()->handleQH(100, 1); },
         R"({"result":1,"data":{"coin":700,"prbFlag":1,"itemList":[)"
         R"({"id":200,"templateId":6001,"stack":3,"stat":"U"},{"id":100,"templateId":7001,"stack":1,"advLvl":12,"stat":"U"}]}})",
         {OBS_PARAM_TYPE_SM_QH},
         {100},
         12002},
        {"strengthen changing nothing",
         12002,
         [] { SmithyController::getInstance()->handleQH(100, 1); },
         R"({"result":1,"data":{"coin":700,"itemList":[]}})",
         {},
         {},
         12002},
        {"war-horse strengthen told as 12002",
         12003,
         [] { SmithyController::getInstance()->handleQH_HorseBook(103, nullptr); },
         R"({"result":1,"data":{"coin":700,"itemList":[{"id":103,"templateId":7101,"stack":1,"advLvl":4,"stat":"U"}]}})",
         {OBS_PARAM_TYPE_SM_QH},
         {103},
         12002},
        {"advance of two pieces in list order",
         12005,
         [] { SmithyController::getInstance()->handleJJ(102, 1); },
         R"({"result":1,"data":{"coin":700,"itemList":[{"id":102,"templateId":7003,"stack":1,"stat":"U"},)"
         R"({"id":200,"templateId":6001,"stack":1,"stat":"U"},{"id":100,"templateId":7001,"stack":1,"stat":"U"}]}})",
         {OBS_PARAM_TYPE_SM_JJ, OBS_PARAM_TYPE_SM_JJ},
         {102, 100},
         12005},
        {"degrade told as a degrade and 12004",
         12013,
         [] { SmithyController::getInstance()->handleCLDegrade(100, 0); },
         R"({"result":1,"data":{"coin":700,"itemList":[{"id":100,"templateId":7001,"stack":1,"level":0,"stat":"U"}]}})",
         {OBS_PARAM_TYPE_SM_CL_DEGRADE},
         {100},
         12004},
        {"refine",
         12004,
         [] { SmithyController::getInstance()->handleCL(100); },
         R"({"result":1,"data":{"coin":700,"itemList":[{"id":100,"templateId":7001,"stack":1,"level":1,"stat":"U"}]}})",
         {OBS_PARAM_TYPE_SM_CL},
         {100},
         12004},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Coin goes back to 1000 for each row, so the 700 expected below must come from this row's
        // reply.
        MainModel::getInstance()->getMainParam()->coin = 1000;
        SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 10), SmithyTables::item(102, 7002, 1, 7, 10),
                            SmithyTables::item(103, 7101, 1, 7, 3), SmithyTables::item(200, 6001, 4)});
        // Three rows wait for 12002, so a notice left from an earlier one would end the wait
        // before the new reply had come.
        notices.all.clear();
        server.answer(c.command, c.reply);
        c.send();
        ASSERT_TRUE(runUntil([&] { return notices.heroHeard(c.heroId); }));
        EXPECT_EQ(coin(), 700);
        // The hero store hears last.
        EXPECT_FALSE(notices.all.back().fromSmithy);
        const auto told = notices.smithy();
        // Stops here on a wrong count, since the loop indexes the expected lists by the told ones.
        ASSERT_EQ(told.size(), c.smithyKinds.size());
        for (size_t i = 0; i < told.size(); ++i) {
            EXPECT_EQ(told[i].id, c.smithyKinds[i]);
            EXPECT_EQ(told[i].change.id, c.changedIds[i]);
        }
    }
    // The strengthen by two above: its change carried the gain and the flag.
    SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 10)});
    notices.all.clear();
    server.answer(12002, R"({"result":1,"data":{"prbFlag":1,"itemList":[)"
                         R"({"id":100,"templateId":7001,"stack":1,"advLvl":12,"stat":"U"}]}})");
    smithy()->handleQH(100, 1);
    ASSERT_TRUE(runUntil([&] { return notices.heroHeard(12002); }));
    ASSERT_EQ(notices.smithy().size(), 1u);
    // The gain is the new level less the held one, 12 - 10 = 2, and the reply's prbFlag travels in
    // the reserved field.
    EXPECT_EQ(notices.smithy()[0].change.advLvlChange, 2);
    EXPECT_EQ(notices.smithy()[0].change.reserved, 1);
    EXPECT_EQ(item(100)->advLvl, 12);
}

// The smithy may be gone when the reply comes: the server spent, so the stores follow.
TEST_F(SmithyCommandsTest, AReplyAfterTheScreenClosedStillChangesCoinAndItems) {
    server.answer(12002, R"({"result":1,"data":{"coin":640,"itemList":[)"
                         R"({"id":100,"templateId":7001,"stack":1,"advLvl":11,"stat":"U"}]}})");
    connect();
    smithy()->handleQH(100, 1);
    SmithyModel::getInstance()->removeObserver(&notices);  // no screen left
    // The hero store still has its observer, which makes its notice the sign that the reply was
    // applied.
    ASSERT_TRUE(runUntil([&] { return notices.heroHeard(12002); }));
    EXPECT_EQ(coin(), 640);
    EXPECT_EQ(item(100)->advLvl, 11);
}

TEST_F(SmithyCommandsTest, ARefusalOrOtherCommandChangesNothingAndARefusalIsTold) {
    // The refusal carries coin 1 and level 3 on purpose: with result 0 its data must be ignored,
    // so coin stays at 1000 and the level at 0.
    server.answer(12004, R"({"result":0,"msg":"No ore","data":{"coin":1,"itemList":[)"
                         R"({"id":100,"templateId":7001,"stack":1,"level":3,"stat":"U"}]}})");
    connect();
    smithy()->handleCL(100);
    ASSERT_TRUE(runUntil([&] { return !linktest::popups().empty(); }));
    EXPECT_EQ(linktest::popups()[0]->getText(), "No ore");
    // A single notice also shows that the hero store is not told of a refusal.
    ASSERT_EQ(notices.all.size(), 1u);
    EXPECT_EQ(notices.all[0].id, SmithyController::kCommandRefused);
    EXPECT_EQ(notices.all[0].command, 12004);
    EXPECT_EQ(coin(), 1000);
    EXPECT_EQ(item(100)->level, 0);

    notices.all.clear();
    // 12006 reports success and a coin value, yet it must change nothing here and raise no notice.
    server.push(12006, R"({"result":1,"data":{"coin":1}})");
    server.push(12002, "[1]");
    // Waits for both pushes, so that the unchanged coin is read after they have arrived and not
    // before.
    ASSERT_TRUE(runUntil([&] { return recorder.has(12006) && recorder.has(12002); }));
    EXPECT_EQ(coin(), 1000);
    ASSERT_EQ(notices.all.size(), 1u);  // the 12002 that is no object
    EXPECT_EQ(notices.all[0].command, 12002);
}

}  // namespace
