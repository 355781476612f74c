#include "Classes/Communication/LinkFixture.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/OperateActModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "platform/JavaSide.h"
#include "support/SentBodies.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using support::parsed;

// Records notification ids in arrival order, so a test can check which events fired and how many.
// The cast is unchecked: each notification that reaches this observer must carry a non-null
// ObserverParam.
struct EventIds : Observer {
    void updateSelf(void* param) override { ids.push_back(static_cast<ObserverParam*>(param)->id); }
    std::vector<int> ids;
};

// Wraps a payload in a success envelope. The text is pasted in unquoted, so it must already be
// valid JSON: "{}" gives {"result":1,"data":{}}.
std::string ok(const std::string& data) { return R"({"result":1,"data":)" + data + "}"; }

// Flattens each pair to "first;second", the notation the reward texts use, so whole lists compare
// in one assertion and a failure prints readable values.
std::vector<std::string> prizes(const std::vector<OPERATEA_PRIZE_ITEM>& list) {
    std::vector<std::string> out;
    for (const OPERATEA_PRIZE_ITEM& p : list) out.push_back(std::to_string(p.first) + ";" + std::to_string(p.second));
    return out;
}

// Does the same for the display list, whose entries have named id and amount fields instead of a
// pair.
std::vector<std::string> shown(const std::vector<CHABGE_PRIZE_ITEM>& list) {
    std::vector<std::string> out;
    for (const CHABGE_PRIZE_ITEM& p : list) out.push_back(std::to_string(p.id) + ";" + std::to_string(p.amount));
    return out;
}

// The operations events against the loopback game server. ToolSystem: the financial plan
// costs 98, the month card runs 30 days; item 5001 is a stone; the player holds 100 gold.
class OperateActTest : public linktest::LinkTest {
protected:
    OperateActTest() {
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10124,98\n10125,30\n");
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                 "5001,Stone,801,5,5,999,1,-1,-1\n");
        // Drops any manager left from an earlier test, so the one used from here on is created
        // after both tables have been written.
        DataManager::destroyInstance();
        MainModel::getInstance()->getMainParam()->gold = 100;
        // Captures each purchase report as "name count price". The price arrives as a double and
        // is cut to an int, so 300.0 is stored as 300. The lambda holds this fixture's pointer and
        // must not outlive it.
        platform::JavaSide::getInstance()->setStaticMethod(
            TalkingData::kJavaClass, "onPurchase", "(Ljava/lang/String;ID)V",
            [this](const std::vector<platform::JavaValue>& args) {
                purchases.push_back(args[0].asString() + " " + std::to_string(args[1].asInt()) + " " +
                                    std::to_string(static_cast<int>(args[2].asDouble())));
                return platform::JavaValue();
            });
        // The observer is registered by address on the current model instance. Destroying the
        // model in the middle of a test would lose this registration.
        model()->addObserver(&events);
        OperateActController::getInstance();
        connect();
    }
    // Runs before the members are destroyed, which matters because the model holds the address of
    // events and the Java method writes to purchases. Both links are cut here while their targets
    // still exist.
    ~OperateActTest() override {
        OperateActController::destroyInstance();
        OperateActModel::destroyInstance();
        platform::JavaSide::getInstance()->reset();
    }

    static OperateActModel* model() { return OperateActModel::getInstance(); }
    static OperateActController* commands() { return OperateActController::getInstance(); }

    // Hands the tool model one stack of item 5001. The stack id is always 70, so a later call
    // describes the same stack with a new count.
    void holdStones(int count) {
        Json::Value stones;
        stones["id"] = 70;
        stones["templateId"] = 5001;
        stones["stack"] = count;
        Json::Value held(Json::arrayValue);
        held.append(stones);
        ToolModel::getInstance()->processToolJsonData(held);
    }

    // Sends, and runs until `replies` answers of that command have come.
    void exchange(int command, const std::string& reply, const std::function<void()>& send, size_t replies = 1) {
        // Old events and heard messages are dropped first, so later assertions and the reply count
        // below see only this exchange. The purchases list is not cleared and grows over the whole
        // test.
        events.ids.clear();
        recorder.heard.clear();
        server.answer(command, reply);
        send();
        // A timeout here ends only this helper, not the calling test. That is why tests check that
        // the sent bodies are not empty before they call back() or front().
        ASSERT_TRUE(runUntil([&] {
            size_t heard = 0;
            // Counts only answers to the requested command, so other traffic on the link cannot
            // end the wait early.
            for (const auto& h : recorder.heard) heard += h.command == command ? 1 : 0;
            return heard >= replies;
        }));
    }
    void loadProgress(const std::string& data) {
        exchange(OperateActController::kActInfo, ok(data), [] { OperateActController::getOprateActInfo(); });
    }

    TableFolder folder;
    EventIds events;
    std::vector<std::string> purchases;
};

// Entries are split at the bar and each one at the semicolon. A missing or non-numeric part reads
// as 0, so "7" gives 7;0 and "x;3" gives 0;3, while the empty entry between two bars is skipped
// and adds nothing.
TEST(OperateActRewards, ARewardListReadsKindAndAmountPerEntry) {
    const struct {
        const char* text;
        std::vector<std::string> rewards;
    } cases[] = {
        {"11001;100|5001;2", {"11001;100", "5001;2"}},
        {"", {}},
        {"7", {"7;0"}},
        {"x;3||9;y", {"0;3", "9;0"}},
    };
    for (const auto& c : cases) EXPECT_EQ(prizes(OperateActModel::parseRewards(c.text)), c.rewards) << c.text;
}

// A row belongs to the activities whose id equals the row's actTyp; the activity's own actTyp
// plays no part. Rows 10 and 11 carry actTyp 1, so both activities with id 1 receive them,
// although those have actTyp 7 and 8.
TEST_F(OperateActTest, TheSupplementGivesEachActivityItsOwnRowsWithTheThresholdsReadAsNumbers) {
    exchange(OperateActController::kSupplementTable, ok(R"({
        "ActiveTimeList":[{"id":1,"tips":"Tasks","actTyp":7,"tag":4,"timeTyp":1,"openTime":2,"endTime":3600,"disappear":-1},
                          {"id":2,"actTyp":9,"tag":1},{"id":1,"actTyp":8,"tag":2}],
        "ActiveInfoList":[{"id":10,"actTyp":1,"amount1":"12","amount2":"x","reward":"11001;100|5001;2","check":1},
                          {"id":20,"actTyp":2,"amount1":"5"},{"id":11,"actTyp":1},{"id":99,"actTyp":3}],
        "Double":[]})"),
             [] { OperateActController::getOprateSuppleMentTable(); });
    EXPECT_EQ(events.ids, (std::vector<int>{OPRATEACT_EVENT_SUPPLEMENT_TABLE}));
    const std::vector<OPERATE_ACT_SORT_ITEM> acts = model()->getOperatActivty();
    ASSERT_EQ(acts.size(), 3u);
    EXPECT_EQ(acts[0].tips, "Tasks");
    EXPECT_EQ(acts[0].disappear, -1);
    EXPECT_EQ(acts[0].endTime, 3600);
    std::vector<std::vector<int>> ids;
    for (const OPERATE_ACT_SORT_ITEM& act : acts) {
        // Starts a list for each activity before its rows are visited, so an activity without rows
        // would show up as an empty list instead of shifting the others.
        ids.emplace_back();
        for (const OPERATE_ACT_INFO_ITEM& info : act.infos) ids.back().push_back(info.id);
    }
    EXPECT_EQ(ids, (std::vector<std::vector<int>>{{10, 11}, {20}, {10, 11}})) << "row 99 has no activity";
    const OPERATE_ACT_INFO_ITEM& first = acts[0].infos[0];
    EXPECT_EQ(first.amount1, 12);
    // The threshold text "x" is not a number and is read as 0 rather than rejecting the row.
    EXPECT_EQ(first.amount2, 0);
    EXPECT_EQ(first.check, 1);
    EXPECT_EQ(prizes(first.rewards), (std::vector<std::string>{"11001;100", "5001;2"}));
}

TEST_F(OperateActTest, TheProgressReplyFillsEveryListAndAShortOneClearsThem) {
    loadProgress(R"({"loginTimes":3,"actTyp1":[1,2],"remaday":12,"card2Status":true,"myTopId":4,"myTotalAtk":900,
        "topInfo":[{"totalAtk":1000,"nickname":"Ann","vipLevel":3,"petResId":77}],"buyTyp5":true,"level":40,
        "actTyp5":[5],"allBuyCount":8,"actTyp6":[6],"createTime":1000,"openTime":500,
        "commontyp7":[{"actTyp":70,"actTyp7":[71,72]}],"commontyp8":[{"actTyp":80,"actTyp8":[81]}],
        "commontyp9":[{"actTyp":90,"actTyp9":[91],"condition":50}],"commontyp10":[{"actTyp":100,"actTyp10":[]}],
        "actTyp11":[111],"condition11":[112,113],"actTyp14":[14],"commontyp15":[{"actTyp":7,"condition":3}],
        "commontyp16":[{"actTyp":8,"condition":1}]})");
    EXPECT_EQ(events.ids, (std::vector<int>{OPRATEACT_EVENT_ACT_INFO}));
    EXPECT_EQ(model()->getLoginTimes(), 3);
    EXPECT_EQ(model()->getActTyp1(), (std::vector<int>{1, 2}));
    EXPECT_EQ(model()->getRemaday(), 12);
    EXPECT_TRUE(model()->getCard2Status());
    EXPECT_EQ(model()->getMyRankId(), 4);
    ASSERT_EQ(model()->getPlayerRank().size(), 1u);
    EXPECT_EQ(model()->getPlayerRank()[0].nickname, "Ann");
    EXPECT_EQ(model()->getPlayerRank()[0].petResId, 77);
    EXPECT_TRUE(model()->getBuyTyp5());
    EXPECT_EQ(model()->getMyLevel(), 40);
    EXPECT_EQ(model()->getAllBuyCount(), 8);
    EXPECT_EQ(model()->getCreateTime(), 1000);
    EXPECT_EQ(model()->getOpenTime(), 500);
    // Stops the test if the lookup finds nothing, since the next line dereferences the returned
    // pointer.
    ASSERT_NE(model()->getComon7ById(70), nullptr);
    EXPECT_EQ(model()->getComon7ById(70)->ids, (std::vector<int>{71, 72}));
    EXPECT_EQ(model()->getComon8ById(80)->ids, (std::vector<int>{81}));
    EXPECT_EQ(model()->getComon9ById(90)->ids, (std::vector<int>{91}));
    // An entry whose id list is empty is still found; only an id that is absent from the list
    // gives a null pointer.
    EXPECT_TRUE(model()->getComon10ById(100)->ids.empty());
    // Id 70 exists, but in the commontyp7 list, so this shows that the lists are searched
    // separately.
    EXPECT_EQ(model()->getComon9ById(70), nullptr) << "an id no B list carries";
    EXPECT_EQ(model()->getActInfo11().condition11, (std::vector<int>{112, 113}));
    // Each entry becomes a pair of actTyp and condition, so {"actTyp":7,"condition":3} reads as
    // 7;3.
    EXPECT_EQ(prizes(model()->getActTyp15()), (std::vector<std::string>{"7;3"}));
    EXPECT_EQ(prizes(model()->getActTyp16()), (std::vector<std::string>{"8;1"}));

    // A successful reply without fields counts as a full new state: lists it does not mention are
    // emptied, not kept from the previous reply.
    loadProgress("{}");
    EXPECT_TRUE(model()->getActTyp1().empty());
    EXPECT_EQ(model()->getComon7ById(70), nullptr);
    EXPECT_TRUE(model()->getActInfo11().actTyp11.empty());
    EXPECT_TRUE(model()->getActTyp15().empty());
}

// The arguments are an entry id, its limit and the costs. Id 8 has no progress entry and so counts
// as unused, while id 7 stands at 3. The cost 11001;100 is paid from the gold balance and 5001;2
// from the held stones.
TEST_F(OperateActTest, AnExchangeNeedsRoomUnderItsLimitAndEveryCostHeld) {
    loadProgress(R"({"commontyp15":[{"actTyp":7,"condition":3}]})");
    const std::vector<OPERATEA_PRIZE_ITEM> costs{{11001, 100}, {5001, 2}};
    holdStones(1);
    EXPECT_FALSE(model()->isSingleCanExchange(8, 5, costs)) << "one stone of two";
    holdStones(2);
    EXPECT_TRUE(model()->isSingleCanExchange(8, 5, costs));
    EXPECT_FALSE(model()->isSingleCanExchange(8, 5, {})) << "nothing to pay is nothing to exchange";
    EXPECT_FALSE(model()->isSingleCanExchange(7, 3, costs)) << "its limit reached";
    // One gold below the cost of 100 is enough to refuse, while the two stones are still held.
    MainModel::getInstance()->getMainParam()->gold = 99;
    EXPECT_FALSE(model()->isSingleCanExchange(8, 5, costs));

    // The stored count for id 7 is 3, so a limit of 3 is reached and a limit of 4 is not. An id
    // without an entry is never reported as exchanged, even with a limit of 0.
    EXPECT_TRUE(model()->isSingleExchanged(7, 3));
    EXPECT_FALSE(model()->isSingleExchanged(7, 4));
    EXPECT_FALSE(model()->isSingleExchanged(6, 0)) << "no entry";
}

// The days come from row 10125 of the fixture's table and add up: two purchases from a fresh model
// give 30 + 30 = 60. The second card's status is separate and changes only with its own purchase.
TEST_F(OperateActTest, EachMonthCardBoughtAddsItsDays) {
    model()->setBuyMonthCard();
    model()->setBuyMonthCard();
    EXPECT_EQ(model()->getRemaday(), 60);
    EXPECT_TRUE(model()->getIsBuyMonthCard());
    EXPECT_FALSE(model()->getCard2Status());
    model()->setBuyExtremeCard();
    EXPECT_TRUE(model()->getCard2Status());
}

TEST_F(OperateActTest, AClaimSendsTheTaskAndTheChoiceAndItsReplyKeepsTheHeroesAndGains) {
    exchange(
        OperateActController::kActPrize,
        ok(R"({"taskId":52,"petIdList":[7,9],"changeInfo":{"itemList":[{"id":6,"templateId":5001,"stack":2,"stat":"I","amount":2}]}})"),
        [] { commands()->getOprateActtask(52, -1); });
    ASSERT_FALSE(support::bodiesOf(server, OperateActController::kActPrize).empty());
    EXPECT_EQ(support::bodiesOf(server, OperateActController::kActPrize).back(),
              parsed(R"({"taskId":52,"getItemId":-1})"));
    EXPECT_EQ(events.ids, (std::vector<int>{OPRATEACT_EVENT_ACT_PRIZE}));
    EXPECT_EQ(model()->getCurTaskId(), 52);
    EXPECT_EQ(model()->getPetIdList(), (std::vector<int>{7, 9}));
    // The display entry uses the item's templateId 5001, not its own id 6.
    EXPECT_EQ(shown(model()->getRewardShow()), (std::vector<std::string>{"5001;2"}));
}

// Both requests go out before the test waits for a reply, and both get the same body, which names
// no price. The reported 300 and 500 must therefore come from the requests, matched in sending
// order.
TEST_F(OperateActTest, EachGiftPackReplyReportsThePriceOfItsOwnRequest) {
    const std::string bought = ok(R"({"getGoldTyp14":0,"actTyp14":[7],"petIdList":[3]})");
    exchange(
        OperateActController::kVipGift, bought,
        [] {
            commands()->BuyVipGift(7, 300);
            commands()->BuyVipGift(8, 500);
        },
        2);
    ASSERT_FALSE(support::bodiesOf(server, OperateActController::kVipGift).empty());
    EXPECT_EQ(support::bodiesOf(server, OperateActController::kVipGift).front(), parsed(R"({"taskId":7})"));
    EXPECT_EQ(purchases, (std::vector<std::string>{"购买超值礼包 1 300", "购买超值礼包 1 500"}));
    EXPECT_EQ(model()->getActTyp14(), (std::vector<int>{7}));
    EXPECT_EQ(model()->getPetIdList(), (std::vector<int>{3}));
    EXPECT_TRUE(model()->getRewardShow().empty()) << "no gold entry for 0";

    // A gold gain above zero is shown as an entry with id 11001, the same id that stands for gold
    // in the exchange costs.
    exchange(OperateActController::kVipGift, ok(R"({"getGoldTyp14":40})"), [] { commands()->BuyVipGift(9, 60); });
    EXPECT_EQ(shown(model()->getRewardShow()), (std::vector<std::string>{"11001;40"}));
    EXPECT_EQ(purchases.back(), "购买超值礼包 1 60");
}

// The reported price of 98 comes from row 10124 of the fixture's table, since the reply carries
// none. A refusal must leave the purchase list, the events and the bought flag untouched.
TEST_F(OperateActTest, TheFinancialPlanIsReportedOnceWhenBoughtAndNeverWhenRefused) {
    exchange(OperateActController::kFinancial, R"({"result":0,"msg":"No"})", [] { commands()->BuyOprateFinancial(); });
    EXPECT_TRUE(purchases.empty());
    EXPECT_TRUE(events.ids.empty());
    EXPECT_FALSE(model()->getBuyTyp5());

    exchange(OperateActController::kFinancial, ok(R"({"buyTyp5":true,"allBuyCount":5,"getGold":2})"),
             [] { commands()->BuyOprateFinancial(); });
    ASSERT_FALSE(support::textsOf(server, OperateActController::kFinancial).empty());
    EXPECT_EQ(support::textsOf(server, OperateActController::kFinancial).back(), "");
    EXPECT_EQ(purchases, (std::vector<std::string>{"购买理财通 1 98"}));
    EXPECT_EQ(events.ids, (std::vector<int>{OPRATEACT_EVENT_FINANCIAL}));
    EXPECT_TRUE(model()->getBuyTyp5());
    EXPECT_EQ(model()->getAllBuyCount(), 5);
    // The reply's getGold is the new balance, not a gain: the starting 100 becomes 2, not 102.
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 2);

    exchange(OperateActController::kFinancial, ok(R"({"buyTyp5":true})"), [] { commands()->BuyOprateFinancial(); });
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 2) << "no balance, no change";
}

// Text that is not JSON and refusals leave the progress, the claim and the packs as they were.
TEST_F(OperateActTest, RefusedOrUnreadableRepliesChangeNothing) {
    loadProgress(R"({"actTyp1":[1],"actTyp14":[14]})");
    // Sets a baseline of task 5 and pet 2. The loop below claims task 6 instead, so a refused
    // claim that still took effect would show.
    exchange(OperateActController::kActPrize, ok(R"({"taskId":5,"petIdList":[2]})"),
             [] { commands()->getOprateActtask(5, -1); });
    const struct {
        int command;
        std::function<void()> send;
    } requests[] = {
        {OperateActController::kActInfo, [] { OperateActController::getOprateActInfo(); }},
        {OperateActController::kActPrize, [] { commands()->getOprateActtask(6, -1); }},
        {OperateActController::kVipGift, [] { commands()->BuyVipGift(7, 1); }},
    };
    // Events are cleared at the start of each exchange but not between the refusal and the
    // unreadable text, so the second check covers both.
    const auto unchanged = [&](const std::string& what) {
        EXPECT_TRUE(events.ids.empty()) << what;
        EXPECT_EQ(model()->getActTyp1(), (std::vector<int>{1})) << what;
        EXPECT_EQ(model()->getActTyp14(), (std::vector<int>{14})) << what;
        EXPECT_EQ(model()->getCurTaskId(), 5) << what;
        EXPECT_EQ(model()->getPetIdList(), (std::vector<int>{2})) << what;
    };
    for (const auto& r : requests) {
        exchange(r.command, R"({"result":0,"msg":"No"})", r.send);
        unchanged("refused " + std::to_string(r.command));
        // The link passes on only JSON; a listener is still handed whatever text comes.
        commands()->onRecvMessage(r.command, "{not json");
        unchanged("unreadable " + std::to_string(r.command));
    }
    EXPECT_TRUE(purchases.empty());
}

TEST_F(OperateActTest, PushesOfOtherNumbersChangeNothing) {
    loadProgress(R"({"actTyp1":[1]})");
    events.ids.clear();
    recorder.heard.clear();
    // The payload would empty actTyp1 if one of these commands were handled as progress, so the
    // surviving {1} shows that they were ignored.
    for (int command : {11014, 11017, 11010}) server.push(command, ok(R"({"actTyp1":[]})"));
    // Waits until all three pushes have been heard; otherwise the checks for no change could pass
    // simply because nothing had arrived yet.
    ASSERT_TRUE(runUntil([&] { return recorder.heard.size() >= 3; }));
    EXPECT_TRUE(events.ids.empty());
    EXPECT_EQ(model()->getActTyp1(), (std::vector<int>{1}));
}

}  // namespace
