/*
 * Checks the activity commands and the data behind them without a screen: state lists, stage
 * checks, prices, purchases and sweeps. A test feeds a state list through states(), calls a
 * handler, and compares the request body, the stored state and the notices collected in `heard`.
 * The stored states carry over from step to step within a test, so most expected numbers build on
 * the lines before them. Resetting `heard` separates the notices of one step from those of the
 * last.
 */
#include "ActivityWorld.h"

#include "MainModule/MainModel.h"

namespace {

// The activity commands against the loopback game server; the states of usualStates() unless
// a test says otherwise.
class ActivityCommandsTest : public ActivityWorld {
protected:
    // The records are cleared after connecting, so bodies() shows just what the test itself sends.
    ActivityCommandsTest() {
        connect();
        server.clearRecords();
    }

    // Copies the stored state out. An activity without one comes back with id -1.
    static tagActivityState stateOf(int id) {
        tagActivityState out;
        activities()->getActivityState(id, out);
        return out;
    }
};

TEST_F(ActivityCommandsTest, StateListKeepsTheFirstOfRepeatsAndListsKnownActivitiesInAscendingId) {
    // The arguments of activity() are the id, entries bought, entries left, entries in total and
    // the stage records. Vault's 1, 3, 5 therefore means one bought and three of five left. It is
    // listed again at the end with zeros, which must not win.
    ASSERT_TRUE(
        states(stateReply(activity(kGarden, 0, 1, 1) + "," +
                          activity(kVault, 1, 3, 5, R"({"id":201001,"star":3},{"id":201001,"star":0})") + "," +
                          activity(9, 0, 1, 1) + "," + activity(kLibrary, 0, 2, 2) + "," + activity(kVault, 0, 0, 0))));
    EXPECT_EQ(bodies(ActivityController::kActivityState), (std::vector<std::string>{""}));
    ASSERT_EQ(heard.lists.size(), 1u);
    const std::vector<tagUI_ACTIVITY_NODE_PARAM>& list = heard.lists[0];
    // Five entries came in: one repeats Vault and one is activity 9, which leaves three cards.
    ASSERT_EQ(list.size(), 3u) << "activity 9 has no show row";
    EXPECT_EQ(list[0].id, kVault);
    EXPECT_EQ(list[0].type, ACTIVITY_TYPE_1);
    EXPECT_EQ(list[0].useableTimes, 3) << "the first state of a repeated id";
    EXPECT_EQ(list[0].totalTimes, 5);
    EXPECT_EQ(list[0].vcRewardShow, (std::vector<int>{11001, 2001}));
    EXPECT_EQ(list[0].vcMonsterShow.size(), 6u);
    EXPECT_EQ(list[1].id, kLibrary);
    EXPECT_EQ(list[1].type, ACTIVITY_TYPE_2);
    EXPECT_TRUE(list[1].vcRewardShow.empty());
    EXPECT_EQ(list[2].type, ACTIVITY_TYPE_3);
    EXPECT_TRUE(activities()->isActivityBarrierPassed(kVault, kCoin1)) << "the first star count of a repeated stage";
    EXPECT_EQ(stateOf(kVault).saleTimes, 1);
    EXPECT_EQ(stateOf(9).id, 9) << "kept, though it shows no card";

    // Starts the notices afresh, so the single list counted below is that of the empty reply.
    heard = ActivityNotices{};
    // An empty list is still announced, and it clears what was stored instead of being ignored.
    ASSERT_TRUE(states(stateReply("")));
    ASSERT_EQ(heard.lists.size(), 1u);
    EXPECT_TRUE(heard.lists[0].empty());
    EXPECT_EQ(stateOf(kVault).id, -1) << "the states are emptied";
}

TEST_F(ActivityCommandsTest, StagesPassedAndTheirOrder) {
    ASSERT_TRUE(states(usualStates()));
    std::vector<tagBarrierInfo*> stages;
    activities()->getActivityBarrierByActivityId(kLibrary, stages);
    ASSERT_EQ(stages.size(), 2u) << "209999 has no record";
    EXPECT_EQ(stages[0]->id, kTome1);
    EXPECT_EQ(stages[1]->id, kTome2);
    EXPECT_TRUE(activities()->isActivityBarrierPassed(kLibrary, kTome2));
    EXPECT_FALSE(activities()->isActivityBarrierPassed(kLibrary, kTome1));
    EXPECT_FALSE(activities()->isActivityBarrierPassed(7, kTome2)) << "an activity not in the states";
}

TEST_F(ActivityCommandsTest, FightChecksPowerBeforeEntries) {
    ASSERT_TRUE(states(usualStates()));
    struct Case {
        int activity, stage, power, result;
    };
    // Kind of refusal by result: -9 when the stage is not one of the table, -1 when power is
    // short, -2 when no entry is left. kTome2 gives -2 with 30 power but -1 with 5, which fixes
    // the order of the checks. kCoin1 passes with 6 and fails with 5, so exactly enough is enough.
    // Activity 7 has no state and is not refused.
    const Case cases[] = {
        {kVault, kGate, 30, -9},    {kVault, 209999, 30, -9},  {kLibrary, kTome1, 30, -1},
        {kLibrary, kTome2, 30, -2}, {kLibrary, kTome2, 5, -1}, {kVault, kCoin1, 30, 0},
        {kVault, kCoin1, 6, 0},     {kVault, kCoin1, 5, -1},   {7, kCoin1, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.activity) + " " + std::to_string(c.stage) + " " + std::to_string(c.power));
        // Power is set in the model directly, so each case stands alone.
        MainModel::getInstance()->getMainParam()->power = c.power;
        EXPECT_EQ(activityCommands()->handleActivityChallenge(c.activity, c.stage), c.result);
    }
    EXPECT_TRUE(bodies(ActivityController::kSweep).empty()) << "the check sends nothing";
}

TEST_F(ActivityCommandsTest, PricesAllowancesAndTheNextVipLevel) {
    struct Case {
        int sold, price;
    };
    // The price depends on the number already sold: the first costs 10 and the third 50. After
    // five sales it is still 50, so the price does not run off the list.
    for (const Case& c : {Case{0, 10}, Case{2, 50}, Case{5, 50}}) {
        SCOPED_TRACE(c.sold);
        ASSERT_TRUE(states(stateReply(activity(kVault, c.sold, 0, 5))));
        EXPECT_EQ(activities()->getBuyActivityCost(kVault), c.price);
    }
    setVip(3);
    EXPECT_EQ(activities()->getCurMaxTimes(), 2);
    // Five were sold in the last round of the loop and level 3 allows two, so 2 - 5 gives -3. The
    // result is not raised to zero.
    EXPECT_EQ(activities()->getCurVipLeftTimes(kVault), -3);
    EXPECT_EQ(activities()->getCurVipLeftTimes(7), 2) << "an unknown activity bought nothing";
    int times = 0;
    // Returns the next level that allows more and writes its allowance to `times`. From level 3
    // that is level 6 with 4.
    EXPECT_EQ(activities()->getNextValidVip(times), 6);
    EXPECT_EQ(times, 4);
    setVip(6);
    EXPECT_EQ(activities()->getNextValidVip(times), 6);
    EXPECT_EQ(times, 4) << "no higher row allows more";
    setVip(9);
    EXPECT_EQ(activities()->getCurMaxTimes(), 0) << "no row for the level";

    folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10070,-1\n");
    // Without this the price would still come from the table loaded earlier.
    DataManager::destroyInstance();
    EXPECT_EQ(activities()->getBuyActivityCost(kVault), -1) << "an empty price list sells nothing";
}

TEST_F(ActivityCommandsTest, PurchaseRaisesTheEntriesAndReportsThePriceItPaid) {
    // Two entries are sold and none is left, so the next one is the third.
    ASSERT_TRUE(states(stateReply(activity(kVault, 2, 0, 5))));
    heard = ActivityNotices{};
    // The gold in the reply is the new total, not the amount spent.
    ASSERT_TRUE(exchange(ActivityController::kBuyTimes, R"({"result":1,"data":{"guankaId":1,"gold":950}})",
                         [] { activityCommands()->handleBuyActivityTimes(kVault, 1); }));
    EXPECT_EQ(bodies(ActivityController::kBuyTimes), (std::vector<std::string>{R"({"guankaId":1})"}));
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 950);
    ASSERT_EQ(purchases().size(), 1u);
    EXPECT_EQ(purchases()[0].args.at(0).asString(), "Entry");
    EXPECT_EQ(purchases()[0].args.at(1).asInt(), 1);
    EXPECT_DOUBLE_EQ(purchases()[0].args.at(2).asDouble(), 50.0) << "the third purchase's price";
    // The state notice comes before the purchase notice, so a listener that reacts to the purchase
    // already finds the new entry counted.
    EXPECT_EQ(heard.ids, (std::vector<int>{OBS_PARAM_TYPE_ACTIVITY_STATE, OBS_PARAM_TYPE_ACTIVITY_BUY}));
    ASSERT_EQ(heard.states.size(), 1u);
    EXPECT_EQ(heard.states[0].useableTimes, 1);
    EXPECT_EQ(heard.states[0].saleTimes, 3);

    // Activity 8 has no state, yet the gold of the reply is still taken over.
    heard = ActivityNotices{};
    ASSERT_TRUE(exchange(ActivityController::kBuyTimes, R"({"result":1,"data":{"guankaId":8,"gold":900}})",
                         [] { activityCommands()->handleBuyActivityTimes(8, 1); }));
    EXPECT_EQ(heard.ids, (std::vector<int>{OBS_PARAM_TYPE_ACTIVITY_BUY})) << "an unknown activity changes no state";
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 900);

    // A refusal sends no notices, opens one popup and leaves the entries as the first purchase set
    // them.
    heard = ActivityNotices{};
    ASSERT_TRUE(exchange(ActivityController::kBuyTimes, R"({"result":0,"msg":"Refused"})",
                         [] { activityCommands()->handleBuyActivityTimes(kVault, 1); }));
    EXPECT_TRUE(heard.ids.empty());
    ASSERT_EQ(support::popups().size(), 1u);
    EXPECT_EQ(stateOf(kVault).useableTimes, 1);
}

TEST_F(ActivityCommandsTest, SweepSpendsAnEntryOfTheActivityItWasSentFor) {
    ASSERT_TRUE(states(usualStates()));
    activities()->setCurActivityBarrierId(kVault, kCoin1);
    heard = ActivityNotices{};
    // Item 11002 appears twice, with 5 and then 9, and the reward map must keep 5. The coin value
    // is a new total, and itemList puts an item with id 5 into the bag.
    const std::string rewards =
        R"("getItemList":[{"id":11002,"amount":5},{"id":2001,"amount":1},{"id":11002,"amount":9}],)"
        R"("itemList":[{"id":5,"templateId":2001,"stack":1,"stat":"I"}],"petList":[],"coin":777)";
    ASSERT_TRUE(exchange(ActivityController::kSweep, R"({"result":1,"data":{"guankaId":1,)" + rewards + "}}",
                         [] { activityCommands()->handleActivityBarrierSweep(kVault, kCoin1); }));
    // The request names the stage, while the reply above answers with the activity's id under the
    // same key.
    EXPECT_EQ(bodies(ActivityController::kSweep), (std::vector<std::string>{R"({"guankaId":201001})"}));
    // Vault starts with three entries in usualStates(), so one sweep leaves two.
    EXPECT_EQ(stateOf(kVault).useableTimes, 2);
    EXPECT_EQ(heard.ids, (std::vector<int>{OBS_PARAM_TYPE_ACTIVITY_STATE, OBS_PARAM_TYPE_ACTIVITY_SWEEP}));
    ASSERT_EQ(heard.rewards.size(), 1u);
    EXPECT_EQ(heard.rewards[0], (std::map<int, int>{{2001, 1}, {11002, 5}})) << "a repeated id keeps its first amount";
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 777);
    EXPECT_NE(ToolModel::getInstance()->GetToolInfo(5), nullptr);

    // A server that echoes the stage id: the entry is the sent sweep's activity's.
    ASSERT_TRUE(exchange(ActivityController::kSweep, R"({"result":1,"data":{"guankaId":201001,)" + rewards + "}}",
                         [] { activityCommands()->handleActivityBarrierSweep(kVault, kCoin1); }));
    // 201001 is no activity id, so the entry can only be found through the sweep that was sent.
    // Vault drops from two to one and Library stays at zero.
    EXPECT_EQ(stateOf(kVault).useableTimes, 1);
    EXPECT_EQ(stateOf(kLibrary).useableTimes, 0);
}

}  // namespace
