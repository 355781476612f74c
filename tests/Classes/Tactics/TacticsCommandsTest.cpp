/*
 * Sends the four tactics commands (10020 list, 10021 put in use, 10022 feed a row, 10023 refine)
 * to a loopback server and checks what the replies do to the tactics store, the heroes, the tools
 * and the coin. The usual path is connect(), then loadList() for a known state, then exchange(),
 * which scripts a reply, sends, and runs until the observer hears a notice. The singletons outlive
 * a single case, so loops reload the list or reset values wherever an earlier case would colour
 * the next. Two tests leave that path: one reads only the request bodies, and one waits for a
 * popup because a refusal gives no notice.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/Tactics/TacticsWorld.h"
#include "Utils/Text/JsonReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using linktest::LinkTest;

// The list every test starts from: front row at 102 (50 experience), middle at 201, back
// at 301 (7); tactics 702 and 1002 activated, 701 named in use; one id that is no number.
constexpr const char* kList = R"({"result":1,"data":{"matrix":{"matrixList":[702,"x",1002],"matrixId":701,)"
                              R"("exp1":50,"exp2":0,"exp3":7,"row1Id":102,"row2Id":201,"row3Id":301}}})";

// The tactics commands against the loopback game server. The player owns hero 1 (level
// 10) and has 1000 coin.
class TacticsCommandsTest : public LinkTest {
protected:
    // Members are built in the order they are declared, so folder must stay declared above heroes
    // and data, which take it here.
    TacticsCommandsTest() : heroes(folder), data(folder) {
        MainModel::getInstance()->getMainParam()->coin = 1000;
        HeroData::store()->initData(HeroData::list({HeroData::hero(1, HeroData::kBlade, 10)}));
        // The observer belongs to this one model instance. A test that destroys the model has to
        // add it again, or exchange() would wait in vain.
        store()->addObserver(&heard);
    }
    ~TacticsCommandsTest() override {
        // Runs before the members go: heard is destroyed before data, whose destructor destroys
        // the model, so the model must let go of the observer first. The null check covers a test
        // that ends with no model alive.
        if (ModelTactics* model = ModelTactics::existingInstance()) model->removeObserver(&heard);
    }

    static ModelTactics* store() { return TacticsData::store(); }
    static int coin() { return MainModel::getInstance()->getMainParam()->coin; }
    static int heroLevel() { return HeroData::store()->searchHeroById(1)->level; }
    static int held(int templateId) { return ToolModel::getInstance()->searchNumByTemplateId(templateId); }
    static Json::Value parsed(const std::string& text) {
        Json::Value value;
        // EXPECT and not ASSERT, since ASSERT needs a function that returns void.
        EXPECT_TRUE(reply::parse(text, value)) << text;
        return value;
    }

    // Answers `command` with `reply`, sends, and waits until the store tells `command`.
    bool exchange(int command, const std::string& reply, const std::function<void()>& send) {
        // Cleared first, so that a notice left from an earlier exchange cannot end the wait at
        // once.
        heard.ids.clear();
        server.answer(command, reply);
        send();
        // Any notice ends the wait. Callers compare heard.ids afterwards to see that it was the
        // expected command and came just once.
        return runUntil([&] { return !heard.ids.empty(); });
    }
    bool loadList(const std::string& reply = kList) {
        return exchange(TacticsController::kTacticsList, reply, [] { TacticsController::sendGetTacticsListMsg(); });
    }

    TableFolder folder;
    HeroData heroes;
    TacticsData data;
    TacticsNotices heard;
};

TEST_F(TacticsCommandsTest, BeforeTheListTheStoreIsEmptyAndSaysSo) {
    EXPECT_FALSE(store()->isInittedFromSvr());
    const curRowData& row = store()->getCurRowData(ROW_TYPE_MIDDLE);
    EXPECT_EQ(row.level, 0);
    // A row at its top level shows the same -1, as the feeding test does for entry 103.
    EXPECT_EQ(row.expNeed, -1) << "nothing reads as feedable";
    // This message counts rows from 0, so 1 is the middle row. The message about a missing entry
    // counts from 1.
    EXPECT_TRUE(logs.contains("no row 1 before the tactics list"));
    EXPECT_EQ(store()->getCurUsingTacticsAttribute(), "None in use");
}

TEST_F(TacticsCommandsTest, TheListBuildsRowsAndTacticsFromTheTable) {
    connect();
    ASSERT_TRUE(loadList());
    EXPECT_EQ(heard.ids, (std::vector<int>{10020}));
    EXPECT_FALSE(heard.withData);
    EXPECT_TRUE(store()->isInittedFromSvr());

    struct RowCase {
        eRowType type;
        std::vector<int> fields;  // exp, rowNo, rowId, levelCap, level, hp, atk, pdd, mdd, expNeed
    };
    // Entry 102 is family 1 at level 2, so hp is 100 + 20 = 120 and the next three values follow
    // by ones. Its limit names 103, whose level 3 is the cap; the back row's limit is -1, and so
    // is its cap.
    const RowCase rows[] = {
        {ROW_TYPE_FRONT, {50, 1, 102, 3, 2, 120, 121, 122, 123, 100}},
        {ROW_TYPE_MIDDLE, {0, 2, 201, 3, 1, 210, 211, 212, 213, 100}},
        {ROW_TYPE_BACK, {7, 3, 301, -1, 1, 310, 311, 312, 313, 100}},
    };
    for (const RowCase& c : rows) {
        SCOPED_TRACE(c.type);
        const curRowData& r = store()->getCurRowData(c.type);
        EXPECT_EQ(
            (std::vector<int>{r.exp, r.rowNo, r.rowId, r.levelCap, r.level, r.hp, r.atk, r.pdd, r.mdd, r.expNeed}),
            c.fields);
    }

    struct TacticsCase {
        int index;
        int id, level;
        std::vector<int> rowLevelNeed;
        float attrValue, nextAddValue;
        std::string key, name;
    };
    // Activated tactics show the record the list named, the others the first one of their family.
    // nextAddValue is the step to the next level: for 702 it is 0.30 - 0.25 = 0.05. One missing
    // entry empties the whole need, so 901 keeps neither 101 nor 301.
    const TacticsCase tactics[] = {
        {0, 401, 1, {1, 1, 1}, 0.10f, 0.05f, "hpCoe", "HP"},
        {1, 501, 1, {3, 1, 1}, 0.05f, 0.03f, "pddCoe", "Defence"},
        {2, 601, 1, {1, 1}, 0.10f, 0.0f, "atkCoe", "Attack"},  // no next level in the table
        {3, 702, 2, {2, 2, 2}, 0.25f, 0.05f, "criPrb", "Crit"},
        {4, 801, 1, {}, 0.10f, 0.0f, "hit", "Hit"},                // a "limit" that is no id list
        {5, 901, 1, {}, 0.10f, 0.0f, "miss", "Dodge"},             // names an entry the table lacks
        {6, 1002, 16, {1, 1, 1}, 0.50f, 0.0f, "ctrPrb", "Combo"},  // the top level, though 1003 exists
    };
    for (const TacticsCase& c : tactics) {
        SCOPED_TRACE(c.id);
        const tacticsData& t = TacticsData::tactics(c.index);
        EXPECT_EQ(t.id, c.id);
        EXPECT_EQ(t.level, c.level);
        EXPECT_EQ(t.name, "Tactics " + std::to_string(c.id / 100));
        EXPECT_EQ(t.resId, 9000 + c.id / 100);
        EXPECT_EQ(t.rowLevelNeed, c.rowLevelNeed);
        EXPECT_EQ(t.attrType, c.index);
        EXPECT_NEAR(t.attrValue, c.attrValue, 1e-6);
        EXPECT_NEAR(t.nextAddValue, c.nextAddValue, 1e-6);
        EXPECT_EQ(t.attri.key, c.key);
        EXPECT_EQ(t.attri.name, c.name);
        EXPECT_EQ(t.mat1Id, 3100);
        EXPECT_EQ(t.amount1, c.level);
        EXPECT_EQ(t.sysValue, 3100);
        // Integer division comes first: 702 / 100 * 1000 is 7 * 1000 = 7000, one price for the
        // whole family.
        EXPECT_EQ(t.costCoin, c.id / 100 * 1000);
    }
    EXPECT_EQ(TacticsData::tactics(3).attri.icon, "Image/Icon/global/img_shuxing_baoji.png");
    // Flags are positions in the full list, while activatedIds() reads the separate list of
    // activated copies. The tests check both because the two can differ after a row is fed.
    EXPECT_EQ(TacticsData::activatedFlags(), (std::vector<int>{3, 6}));
    EXPECT_EQ(TacticsData::activatedIds(), (std::vector<int>{702, 1002}));
    EXPECT_EQ(TacticsData::inUseFlags(), (std::vector<int>{3})) << "701 names the family of 702";
    EXPECT_TRUE(store()->isUsedTactics());
    EXPECT_EQ(store()->getCurUsingTacticsData().id, 702);
    EXPECT_EQ(store()->getCurUsingTacticsData().level, 2);
    EXPECT_EQ(store()->getCurUsingTacticsAttribute(), "25%Crit");
    EXPECT_TRUE(logs.contains("a tactics id that is no number is left out"));
    EXPECT_TRUE(logs.contains("ModelTactics: missing table row 999 in MATRIX; named by a limit"));
}

TEST_F(TacticsCommandsTest, MalformedListsGiveDefaultsAndStillCount) {
    struct Case {
        const char* name;
        const char* matrix;
        std::vector<int> activated;
        int frontLevel;
        const char* logLine;
    };
    // The cases share one store, so front level 0 in the last one also shows that level 3 from the
    // case before did not survive. There, 302 is a row's entry, and 0 and -401 belong to none of
    // the families 4 to 10.
    const Case cases[] = {
        {"no matrix object", R"(5)", {}, 0, "ModelTactics: missing table row 0 in MATRIX; the entry of row 1"},
        {"a list that is no array", R"({"matrixList":"702","row1Id":102})", {}, 2, nullptr},
        {"entries that are objects",
         R"({"matrixList":[{"id":702}],"row1Id":103})",
         {},
         3,
         "a tactics id that is no number"},
        {"an id of no tactics family",
         R"({"matrixList":[302,0,-401],"row1Id":399})",
         {},
         0,
         "ModelTactics: missing table row 399 in MATRIX; the entry of row 1"},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes each expected line come from its own case.
        logs.clear();
        ASSERT_TRUE(loadList(std::string(R"({"result":1,"data":{"matrix":)") + c.matrix + "}}"));
        EXPECT_EQ(heard.ids, (std::vector<int>{10020}));
        EXPECT_TRUE(store()->isInittedFromSvr());
        EXPECT_EQ(TacticsData::activatedFlags(), c.activated);
        EXPECT_EQ(store()->getTacticsDataList().size(), 7u);
        EXPECT_EQ(store()->getCurRowData(ROW_TYPE_FRONT).level, c.frontLevel);
        EXPECT_FALSE(store()->isUsedTactics());
        // A null logLine means that the log is not checked, not that it must be empty.
        if (c.logLine != nullptr) {
            EXPECT_TRUE(logs.contains(c.logLine));
        }
    }
}

TEST_F(TacticsCommandsTest, PuttingInUseMatchesTheFamilyAndKeepsTheStateForNoTactics) {
    struct Case {
        const char* name;
        const char* matrixId;
        int inUse;  // index
        int inUseId;
        std::string text;
    };
    // Matching goes by id / 100: 1001 is family 10, whose record in the list is 1002, so 1002 is
    // put in use. 1234 would be family 12, which does not exist, and 702 stays.
    const Case cases[] = {
        {"the tactics's own id", "1002", 6, 1002, "50%Combo"},
        {"another level of its family", "1001", 6, 1002, "50%Combo"},
        {"no tactics of that family", "1234", 3, 702, "25%Crit"},
        {"no id", "null", 3, 702, "25%Crit"},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts 702 back in use before each case, so that a kept state can be told from a changed
        // one.
        ASSERT_TRUE(loadList());
        const std::string reply = std::string(R"({"result":1,"data":{"matrixId":)") + c.matrixId +
                                  R"(,"petList":[{"id":1,"templateId":2001,"level":12}]}})";
        // The request names 1002 in each case; it is the reply's matrixId that decides.
        ASSERT_TRUE(exchange(10021, reply, [] { TacticsController::sendUseTacticsMsg(1002); }));
        EXPECT_EQ(heard.ids, (std::vector<int>{10021}));
        EXPECT_EQ(heroLevel(), 12) << "the heroes merged";
        EXPECT_EQ(TacticsData::inUseFlags(), (std::vector<int>{c.inUse}));
        EXPECT_EQ(store()->getCurUsingTacticsData().id, c.inUseId);
        EXPECT_EQ(store()->getCurUsingTacticsAttribute(), c.text);
        for (const tacticsData& copy : store()->getActedTacticsDataList()) {
            EXPECT_EQ(copy.isUsing, copy.id == c.inUseId) << "the activated copies follow";
        }
    }
    EXPECT_TRUE(logs.contains("tactics 1234 put in use is not in the list, the tactics in use is kept"));
}

TEST_F(TacticsCommandsTest, FeedingARowAppliesTheChangesAndMayActivateTactics) {
    struct Case {
        const char* name;
        int rowId, exp;
        std::vector<int> front;  // rowId, exp, level, hp, expNeed, levelCap
        std::vector<int> activated;
    };
    // The reply's exp replaces the old value: 50 becomes 150, not 200. The level comes from rowId
    // alone, so 150 against a need of 100 stays level 2. Index 0 (needs 1,1,1) is activated even
    // when no row matches 999, index 1 (needs 3,1,1) only once the front row reaches 103. Index 3
    // needs 2,2,2 and stays on from the list, though the middle row is at 1.
    const Case cases[] = {
        {"more experience in the same level", 102, 150, {102, 150, 2, 120, 100, 3}, {0, 3, 6}},
        {"the next level", 103, 0, {103, 0, 3, 130, -1, 3}, {0, 1, 3, 6}},
        {"no row of that id", 999, 5, {102, 50, 2, 120, 100, 3}, {0, 3, 6}},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(loadList());
        const int coinBefore = coin();
        Json::Value reply;
        reply["result"] = 1;
        reply["data"]["rowId"] = c.rowId;
        reply["data"]["exp"] = c.exp;
        reply["data"]["retData"]["coin"] = coinBefore - 50;
        // One level above the present one, since the hero keeps its level from case to case and a
        // fixed number would show a change only once.
        reply["data"]["retData"]["petList"] = HeroData::list({HeroData::hero(1, HeroData::kBlade, heroLevel() + 1)});
        reply["data"]["retData"]["itemList"] =
            HeroData::list({parsed(R"({"id":500,"templateId":3001,"stack":2,"stat":"U"})")});
        const int levelBefore = heroLevel();
        ASSERT_TRUE(exchange(10022, reply::compact(reply), [] { TacticsController::sendUpgradeRowMsg({}, 0); }));
        EXPECT_EQ(heard.ids, (std::vector<int>{10022}));
        EXPECT_EQ(coin(), coinBefore - 50);
        EXPECT_EQ(heroLevel(), levelBefore + 1);
        // The stack is the amount now held, not a gain: each of the three cases sends 2, and 2 is
        // still held.
        EXPECT_EQ(held(3001), 2);
        const curRowData& r = store()->getCurRowData(ROW_TYPE_FRONT);
        EXPECT_EQ((std::vector<int>{r.rowId, r.exp, r.level, r.hp, r.expNeed, r.levelCap}), c.front);
        EXPECT_EQ(store()->getCurRowData(ROW_TYPE_MIDDLE).rowId, 201) << "one row only";
        EXPECT_EQ(TacticsData::activatedFlags(), c.activated);
        // Newly activated tactics keep their level-1 record until the next list.
        EXPECT_EQ(TacticsData::tactics(0).id, 401);
        EXPECT_EQ(TacticsData::tactics(1).id, 501);
        // The flags in the full list change at once, but the activated copies stay as the list
        // reply built them.
        EXPECT_EQ(TacticsData::activatedIds(), (std::vector<int>{702, 1002}));
    }
}

TEST_F(TacticsCommandsTest, RefiningUpdatesTheHeroesOnlyForTheTacticsInUse) {
    struct Case {
        const char* name;
        const char* list;
        Json::Value matrixId;
        int newId;
        bool heroesChange;
        std::vector<int> activatedIds;
        int inUseLevel;
    };
    // matrixId names the tactics that was refined, and matrixList carries its new id. Refining 401
    // adds 402 to the activated ones, in table order, while 702 stays in use at level 2 and the
    // heroes keep their level.
    const Case cases[] = {
        {"the tactics in use", kList, 702, 703, true, {702 + 1, 1002}, 3},
        {"another tactics", kList, 401, 402, false, {402, 702, 1002}, 2},
        // The empty in-use record is of no family a reply may name, a missing id's neither.
        {"none in use", R"({"result":1,"data":{"matrix":{"matrixList":[702]}}})", Json::Value(), 702, false, {702}, 0},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the records refined by the case before. The observer goes with the old model, so
        // it is added to the new one.
        ModelTactics::destroyInstance();
        store()->addObserver(&heard);
        ASSERT_TRUE(loadList(c.list));
        Json::Value reply;
        reply["result"] = 1;
        // A null stands for a reply without the key, so nothing is written for it.
        if (!c.matrixId.isNull()) reply["data"]["matrixId"] = c.matrixId;
        reply["data"]["matrixList"].append(c.newId);
        reply["data"]["retData"]["coin"] = 300;
        reply["data"]["retData"]["petList"] = HeroData::list({HeroData::hero(1, HeroData::kBlade, 40)});
        reply["data"]["retData"]["itemList"] =
            HeroData::list({parsed(R"({"id":501,"templateId":3100,"stack":4,"stat":"U"})")});
        // Undoes the level 40 an earlier case may have left, so that 40 afterwards can only come
        // from this reply.
        HeroData::store()->updateData(HeroData::list({HeroData::hero(1, HeroData::kBlade, 10)}));
        ASSERT_TRUE(exchange(10023, reply::compact(reply), [] { TacticsController::sendUpgradeTacticsMsg(702); }));
        EXPECT_EQ(heard.ids, (std::vector<int>{10023}));
        EXPECT_EQ(coin(), 300);
        // Only the heroes depend on the tactics in use; coin and items are taken from the reply in
        // each case.
        EXPECT_EQ(heroLevel(), c.heroesChange ? 40 : 10);
        EXPECT_EQ(held(3100), 4);
        EXPECT_EQ(TacticsData::activatedIds(), c.activatedIds);
        EXPECT_EQ(store()->getCurUsingTacticsData().level, c.inUseLevel) << "the in-use copy follows its record";
    }
}

TEST_F(TacticsCommandsTest, RequestBodiesOnTheWire) {
    struct Case {
        const char* name;
        int command;
        std::function<void()> send;
        const char* body;  // "" for an empty body
    };
    // Rows go out counted from 1, so the middle row is rowId 2 and the back row 3. With nothing to
    // feed, itemList is left out rather than sent empty.
    const Case cases[] = {
        {"the list", 10020, [] { TacticsController::sendGetTacticsListMsg(); }, ""},
        {"in use", 10021, [] { TacticsController::sendUseTacticsMsg(501); }, R"({"matrixId":501})"},
        {"feeding the middle row", 10022,
         [] {
             // Each pair is amount first, then id: {3, 3001} asks for three of 3001.
             TacticsController::sendUpgradeRowMsg({{3, 3001}, {1, 3002}}, ROW_TYPE_MIDDLE);
         },
         R"({"itemList":[{"amount":3,"id":3001},{"amount":1,"id":3002}],"rowId":2})"},
        {"feeding nothing", 10022, [] { TacticsController::sendUpgradeRowMsg({}, ROW_TYPE_BACK); }, R"({"rowId":3})"},
        {"refining", 10023, [] { TacticsController::sendUpgradeTacticsMsg(702); }, R"({"matrixId":702})"},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the wait for one request could be met by an earlier case's record.
        server.clearRecords();
        server.silence(c.command);
        c.send();
        ASSERT_TRUE(waitForRequests(1));
        const auto record = server.records().back();
        EXPECT_EQ(record.command, c.command);
        // An empty body is compared as text, because parsed() reports a failure for text that is
        // no JSON.
        if (*c.body == '\0') {
            EXPECT_EQ(record.json, "");
        } else {
            // Compared as values, so key order and spacing do not matter.
            EXPECT_EQ(parsed(record.json), parsed(c.body)) << record.json;
        }
    }
}

TEST_F(TacticsCommandsTest, ARefusalShowsItsMessageChangesAndTellsNothing) {
    struct Case {
        int command;
        std::function<void()> send;
        // Lets the loop call the same command's parser directly, after the round trip through the
        // server.
        bool (TacticsController::*parse)(const char*);
    };
    const Case cases[] = {
        {10020, [] { TacticsController::sendGetTacticsListMsg(); }, &TacticsController::parseTacticsMsg},
        {10021, [] { TacticsController::sendUseTacticsMsg(1002); }, &TacticsController::parseUseTacticsMsg},
        {10022,
         [] {
             TacticsController::sendUpgradeRowMsg({{1, 3001}}, 0);
         },
         &TacticsController::parseUpgradeRowMsg},
        {10023, [] { TacticsController::sendUpgradeTacticsMsg(702); }, &TacticsController::parseUpgradeTacticsMsg},
    };
    // Carries usable data for all four commands next to result 2. If any of it were applied, one
    // of the checks below would see it: coin 1, hero level 30, nine of 3001, row 103 or tactics
    // 1002.
    const std::string refusal =
        R"({"result":2,"msg":"Not now","data":{"matrix":{"matrixList":[401],"row1Id":103},"matrixId":1002,)"
        R"("rowId":103,"exp":9,"matrixList":[703],"petList":[{"id":1,"templateId":2001,"level":30}],)"
        R"("retData":{"coin":1,"itemList":[{"id":500,"templateId":3001,"stack":9,"stat":"U"}]}}})";
    connect();
    ASSERT_TRUE(loadList());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        heard.ids.clear();
        server.answer(c.command, refusal);
        const size_t shown = linktest::popups().size();
        c.send();
        // Waits for the popup, since a refusal sends no notice to wait for.
        ASSERT_TRUE(runUntil([&] { return linktest::popups().size() > shown; }));
        EXPECT_EQ(linktest::popups().back()->getText(), "Not now");
        EXPECT_TRUE(heard.ids.empty());
        EXPECT_EQ(coin(), 1000);
        EXPECT_EQ(heroLevel(), 10);
        EXPECT_EQ(held(3001), 0);
        EXPECT_EQ(store()->getCurRowData(ROW_TYPE_FRONT).rowId, 102);
        EXPECT_EQ(store()->getCurUsingTacticsData().id, 702);
        EXPECT_EQ(TacticsData::activatedIds(), (std::vector<int>{702, 1002}));

        // The parser answers whether the server refused; text that is no JSON is dropped.
        TacticsController* controller = TacticsController::getInstance();
        EXPECT_TRUE((controller->*c.parse)(refusal.c_str()));
        // Counted after the direct call with the refusal, so only popups from the two unreadable
        // inputs would make a difference.
        const size_t before = linktest::popups().size();
        EXPECT_FALSE((controller->*c.parse)("{not json"));
        EXPECT_FALSE((controller->*c.parse)(nullptr));
        EXPECT_EQ(linktest::popups().size(), before);
        EXPECT_TRUE(heard.ids.empty());
    }
}

}  // namespace
