/*
 * Sends tower and trial commands through the controller and checks the request bodies, the notices
 * told to observers and the state left in the models. The helper `exchange` pairs a command with a
 * canned reply and a lambda that triggers the request, so state such as gold, stars or the current
 * floor has to be set before it runs. Countdowns advance with the frames a test runs, which lets
 * it name the exact frame of a tick. Models and records carry over from one step to the next
 * within a test, so later expectations often build on earlier replies.
 */
#include "TowerWorld.h"

#include "DataCollection.h"
#include "support/Popups.h"
#include "support/SentBodies.h"

namespace {

// A successful reply without any fields, for requests whose answer does not matter to the test.
constexpr const char* kEmpty = R"({"result":1,"data":{}})";

// The tower and trial commands against the loopback game server.
class TowerCommandsTest : public TowerWorld {
protected:
    // Connecting may itself leave requests and notices behind, so both records are emptied to let
    // tests compare whole lists from zero.
    TowerCommandsTest() {
        connect();
        server.clearRecords();
        notices.clear();
    }
    // The default `curId` 200002 is the second of the three floors and arrives as floor 2.
    // `seconds` above zero marks the tower as sweeping, zero does not.
    static std::string towerInfo(int seconds, int curId = 200002) {
        return ok(R"({"curId":)" + std::to_string(curId) +
                  R"(,"topId":200003,"resetcount":2,"topFlag":0,"needSeconds":)" + std::to_string(seconds) +
                  R"(,"cleanUpFlag":1})");
    }
    // Frames of 20 ms, `seconds` long.
    void run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, because 0.02f is inexact and plain truncation
        // could lose one. For example, 5.5 seconds give 275 frames.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) frame(0.02f);
    }
    // Counts the requests recorded since the last `server.clearRecords()`, so a test that needs a
    // count from zero clears the records first.
    size_t sent(int command) const { return bodies(command).size(); }
    const std::vector<int>& ticks() { return notices.values[OBS_PARAM_TYPE_TOWER_COUNT_DOWN]; }
};

// Follows one sweep from the state reply to the settlement request that the countdown sends by
// itself when it reaches zero.
TEST_F(TowerCommandsTest, TowerStateLoadsTheFloorsAndRunsTheSweepCountdown) {
    // The settlement request leaves without a call from the test, so its answer has to be in place
    // before the countdown starts.
    server.answer(TowerController::kTowerSweepSettlement, kEmpty);
    ASSERT_TRUE(exchange(TowerController::kTowerMainInfo, towerInfo(5), [] { controller()->handleTowerMainInfo(); }));
    EXPECT_EQ(bodies(TowerController::kTowerMainInfo), (std::vector<std::string>{""}));
    EXPECT_EQ(model()->getTowerFloorInfo().size(), 3u) << "the floors load before the first request";
    ASSERT_EQ(notices.towers.size(), 1u);
    const tagTowerMainInfo& info = notices.towers[0];
    EXPECT_EQ(info.nFloorCount, 3);
    EXPECT_EQ(info.nCurFloor, 2);
    EXPECT_EQ(info.nTopFloor, 3);
    EXPECT_EQ(info.nResetCount, 2);
    EXPECT_TRUE(info.bSweeping);
    EXPECT_TRUE(info.bCleanUp);
    EXPECT_EQ(notices.values[OBS_PARAM_TYPE_TOWER_FLOOR], (std::vector<int>{2}));

    // Frames are counted from here and ticks heard so far are dropped, which makes the positions
    // below independent of how long the exchange took.
    const long start = frames;
    notices.tickFrames.clear();
    notices.values[OBS_PARAM_TYPE_TOWER_COUNT_DOWN].clear();
    // The run is 275 frames and the last tick falls on frame 251, so all six ticks fit with half a
    // second to spare.
    run(5.5f);
    EXPECT_EQ(ticks(), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    ASSERT_EQ(notices.tickFrames.size(), 6u);
    // The first tick comes on the very next frame and the others 50 frames (one second) apart: 1,
    // 51, 101, 151, 201, 251.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(notices.tickFrames[i] - start, 1 + 50 * static_cast<long>(i));
    // The request travels over a connection, so the test waits for its arrival instead of assuming
    // a frame.
    ASSERT_TRUE(runUntil([&] { return sent(TowerController::kTowerSweepSettlement) == 1; }));
    // Two more seconds would show a second settlement request or a tick below zero.
    run(2.0f);
    EXPECT_EQ(sent(TowerController::kTowerSweepSettlement), 1u) << "the tick stopped at zero";
    EXPECT_EQ(ticks().size(), 6u);
}

// A running tick survives a state reply with zero seconds, restarts on a new sweep reply and ends
// when the view is left.
TEST_F(TowerCommandsTest, OnlyASweepReplyStartsOrStopsTheTick) {
    ASSERT_TRUE(
        exchange(TowerController::kTowerSweep, ok(R"({"needSeconds":60})"), [] { controller()->handleTowerSweep(); }));
    EXPECT_TRUE(model()->getTowerSweepState());
    // 55 frames cover the ticks on frames 1 and 51, hence 60 and 59 but not yet 58.
    run(1.1f);
    EXPECT_EQ(ticks(), (std::vector<int>{60, 59}));
    // The state now reports no sweep, yet the countdown started by the sweep reply goes on and
    // delivers its third tick below.
    ASSERT_TRUE(exchange(TowerController::kTowerMainInfo, towerInfo(0), [] { controller()->handleTowerMainInfo(); }));
    EXPECT_FALSE(notices.towers.back().bSweeping);
    run(1.0f);
    EXPECT_EQ(ticks().size(), 3u) << "needSeconds 0 leaves the running tick alone";
    ASSERT_TRUE(
        exchange(TowerController::kTowerSweep, ok(R"({"needSeconds":30})"), [] { controller()->handleTowerSweep(); }));
    // Five frames are enough because a restarted countdown tells its first value on the next
    // frame. Without the restart the last value would still come from the count that began at 60.
    run(0.1f);
    EXPECT_EQ(ticks().back(), 30) << "a new sweep restarts the tick";
    controller()->onTowerViewExit();
    // The count at the moment of leaving is the baseline. Both later runs must leave it unchanged.
    const size_t heard = ticks().size();
    run(2.0f);
    EXPECT_EQ(ticks().size(), heard);
    ASSERT_TRUE(exchange(TowerController::kTowerMainInfo, towerInfo(0), [] { controller()->handleTowerMainInfo(); }));
    run(2.0f);
    EXPECT_EQ(ticks().size(), heard) << "needSeconds 0 starts nothing";
}

// Settlements pile up in the controller until they are reported as shown. Coins take the newest
// value, while items merge by id and the first count wins.
TEST_F(TowerCommandsTest, SweepSettlementKeepsItsItemsUntilShown) {
    // The `changeInfo` block updates the player's coin total and the bag size, separately from the
    // 40 coins reported as the sweep's gain.
    const std::string first = ok(R"({"getCoin":40,"getExp":7,"getItemList":{"2001":2,"6001":5},)"
                                 R"("changeInfo":{"pkgUsesize":3,"pkgsize":50,"coin":900,"itemList":[]}})");
    ASSERT_TRUE(
        exchange(TowerController::kTowerSweepSettlement, first, [] { controller()->handleTowerSweepSettlement(); }));
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 900);
    ASSERT_TRUE(exchange(TowerController::kTowerSweepSettlement,
                         ok(R"({"getCoin":5,"getExp":1,"getItemList":{"2001":9,"x":1}})"),
                         [] { controller()->handleTowerSweepSettlement(); }));
    ASSERT_EQ(notices.settlements.size(), 2u);
    EXPECT_EQ(notices.settlements[1].nCoin, 5);
    // 2001 stays at 2 although the second reply says 9, and 6001 survives from the first reply.
    // The key "x" is not a number and ends up as id 0.
    EXPECT_EQ(notices.settlements[1].mapItem, (std::map<int, int>{{0, 1}, {2001, 2}, {6001, 5}}))
        << "an id already held keeps its count";
    EXPECT_EQ(ToolModel::getInstance()->getBackpackTotleCount(), 50) << "a block without sizes keeps the bag's";

    // With false the held settlement is told again, which makes the third notice. With true it is
    // dropped and the shown notice goes out instead.
    controller()->checkUISweepSettlement(false);
    EXPECT_EQ(notices.settlements.size(), 3u);
    controller()->checkUISweepSettlement(true);
    EXPECT_TRUE(controller()->getSweepSettlement().empty());
    ASSERT_FALSE(notices.ids.empty());
    EXPECT_EQ(notices.ids.back(), OBS_PARAM_TYPE_TOWER_SWEEP_SHOWN);
    controller()->checkUISweepSettlement(false);
    EXPECT_EQ(notices.settlements.size(), 3u) << "nothing left to show";
}

// One reset already bought today puts the next price at 20, so 19 gold fails and exactly 20
// passes.
TEST_F(TowerCommandsTest, ResetPaysGoldAndReportsThePriceBefore) {
    MainModel::getInstance()->getTradingStatus()->towerNum = 1;
    EXPECT_FALSE(controller()->handlePreResetTower());
    MainModel::getInstance()->getMainParam()->gold = 19;
    EXPECT_FALSE(controller()->handlePreResetTower2());
    MainModel::getInstance()->getMainParam()->gold = 20;
    EXPECT_TRUE(controller()->handlePreResetTower2());
    ASSERT_TRUE(exchange(TowerController::kResetTower, ok(R"({"gold":0})"), [] { controller()->handleResetTower(); }));
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 0);
    // The price has to be taken before the purchase count rises. At a count of 1 it is 20, but
    // once the count is 2 the price list would give 50.
    EXPECT_EQ(purchases(), (std::vector<std::pair<std::string, double>>{{"Tower reset", 20.0}}));
    EXPECT_EQ(MainModel::getInstance()->getTradingStatus()->towerNum, 2);
    EXPECT_EQ(notices.ids, (std::vector<int>{OBS_PARAM_TYPE_TOWER_RESET}));
}

// While a buff choice is pending the trial stays one floor below what the server reports, and
// closing the choice moves it up again.
TEST_F(TowerCommandsTest, TrialStateAndAPendingBuffChoiceKeepTheFloorBelow) {
    const std::string state = ok(R"({"curId":3,"topId":3,"score":55,"starNum":6,"gold":800,"topFlag":0,)"
                                 R"("buffList":{"atk":0.05,"hp":1}})");
    ASSERT_TRUE(exchange(TowerController::kTrailMainInfo, state, [] { controller()->handleTailMainInfo(); }));
    EXPECT_EQ(notices.ids, (std::vector<int>{OBS_PARAM_TYPE_TRAIL_MAIN_INFO, OBS_PARAM_TYPE_TRAIL_FLOOR}));
    EXPECT_EQ(notices.trails[0].mapBuff, (std::map<std::string, float>{{"atk", 0.05f}, {"hp", 1.0f}}));
    EXPECT_EQ(notices.trails[0].nStarNum, 6);
    EXPECT_EQ(notices.values[OBS_PARAM_TYPE_TRAIL_FLOOR], (std::vector<int>{3}));

    // The flag must be set before the reply arrives, because the floor is lowered while the reply
    // is handled: `curId` 3 becomes 2.
    model()->setBuffTriggered(true);
    ASSERT_TRUE(exchange(TowerController::kTrailMainInfo, state, [] { controller()->handleTailMainInfo(); }));
    EXPECT_EQ(notices.values[OBS_PARAM_TYPE_TRAIL_FLOOR].back(), 2);
    // The one buff on offer costs 9 and the state reply left 6 stars, so nothing can be bought and
    // closing is allowed. It clears the flag and takes the floor from 2 back to 3.
    model()->updateBuffContent({{7, 9}});
    model()->updateBuff(2);
    EXPECT_TRUE(controller()->handleCloseBuff()) << "6 stars afford nothing";
    EXPECT_FALSE(model()->isBuffTriggered());
    EXPECT_EQ(model()->getTrailCurFloor(), 3);
}

// The bought mark is set when the request leaves, not when the answer comes, so a refused purchase
// has to undo it.
TEST_F(TowerCommandsTest, BuyingABuffMarksItAtOnceAndARefusalTakesTheMarkBack) {
    model()->setBuffTriggered(true);
    model()->updateBuffContent({{7, 4}, {9055, 5}});
    controller()->handleBuffContent();
    trialStars(4);
    // Neither call may mark a buff: -1 is not on offer, and 9055 costs 5 with 4 stars in hand.
    controller()->handleBuyBuff(-1, -1);
    controller()->handleBuyBuff(9055, 77);
    EXPECT_EQ(support::takeTip(), "Too few stars");
    EXPECT_EQ(notices.buffStates.size(), 0u);

    // Buff 7 costs exactly the 4 stars held. The star count and the buff values afterwards come
    // from the reply.
    ASSERT_TRUE(exchange(TowerController::kBuyBuff, ok(R"({"starNum":0,"buffList":{"atk":0.1}})"),
                         [] { controller()->handleBuyBuff(7, -1); }));
    EXPECT_EQ(bodies(TowerController::kBuyBuff), (std::vector<std::string>{R"({"buffId":7,"petId":-1})"}));
    ASSERT_EQ(notices.buffStates.size(), 1u) << "marked when the request left";
    EXPECT_TRUE(notices.buffStates[0].at(7));
    EXPECT_EQ(notices.trails.back().nStarNum, 0);
    EXPECT_EQ(notices.trails.back().mapBuff.at("atk"), 0.1f);

    // With 5 stars the local check passes for 9055, so this time the refusal comes from the
    // server.
    trialStars(5);
    ASSERT_TRUE(exchange(TowerController::kBuyBuff, R"({"result":0,"msg":"Sold out"})",
                         [] { controller()->handleBuyBuff(9055, 77); }));
    EXPECT_EQ(bodies(TowerController::kBuyBuff).back(), R"({"buffId":9055,"petId":77})");
    // One notice is left from buying buff 7, one comes from marking 9055 and one from taking that
    // mark back.
    ASSERT_EQ(notices.buffStates.size(), 3u);
    EXPECT_TRUE(notices.buffStates[1].at(9055));
    EXPECT_FALSE(notices.buffStates[2].at(9055)) << "the refusal takes the mark back";
    EXPECT_EQ(notices.values[OBS_PARAM_TYPE_TOWER_REFUSED], (std::vector<int>{TowerController::kBuyBuff}));
    EXPECT_EQ(support::popups().size(), 1u);
}

// Stacks in the reply are new totals, so a gain is the difference to what the bag held before.
TEST_F(TowerCommandsTest, FloorRewardCountsGainsAndQueuesTheChestPrices) {
    // Three of 6001 are held first. The reply's stack of 8 then counts as a gain of 5, and the
    // repeated element with 20 is ignored. 7001 was not held, so its whole stack of 1 is gained.
    HeroData::holdItems({HeroData::item(1, 6001, 3)});
    const std::string reward = ok(
        R"({"coin":70,"gold":900,"pkgsize":60,"pkgUsesize":2,"eventTyp":1,"boxId":501,)"
        R"("itemList":[{"id":1,"templateId":6001,"stack":8,"stat":"U"},{"id":1,"templateId":6001,"stack":20,"stat":"U"},)"
        R"({"id":2,"templateId":7001,"stack":1,"stat":"I"}],)"
        R"("refreshCostList":["5","15"],"costList":["10","20","30","40","50","60"]})");
    // The lambda stores the handler's return value here because `exchange` reports only its own
    // success. The name hides the fixture's `sent()` for the rest of this test.
    bool sent = false;
    ASSERT_TRUE(exchange(TowerController::kTrailReward, reward, [&] { sent = controller()->handleTrailReward(); }));
    EXPECT_TRUE(sent);
    EXPECT_EQ(notices.reward, (std::map<int, int>{{6001, 5}, {7001, 1}})) << "the first element of an id wins";
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 70);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 900);
    EXPECT_EQ(ToolModel::getInstance()->getBackpackTotleCount(), 60);
    EXPECT_TRUE(model()->isTreasureTriggered());
    // Prices arrive as strings and are queued as numbers. The front of each list is the next
    // price.
    EXPECT_EQ(model()->getNextTreasureCost(), 10);
    EXPECT_EQ(model()->getRefreshTreasureCost(), 5);

    model()->getTrailMainInfo().nCurFloor = 1;
    // Closing the reward moves the floor from 1 to 2 even though a chest event is still waiting.
    // The chests are closed separately.
    EXPECT_TRUE(controller()->handleRewardClose());
    EXPECT_EQ(model()->getTrailCurFloor(), 2);
    controller()->handleTreasureClose();
    EXPECT_FALSE(model()->isTreasureTriggered());
    // An `eventTyp` of -1 brings no chests, so the flag stays cleared.
    ASSERT_TRUE(exchange(TowerController::kTrailReward, ok(R"({"eventTyp":-1,"itemList":[]})"),
                         [] { controller()->handleTrailReward(); }));
    EXPECT_FALSE(model()->isTreasureTriggered());
}

// Opening and refreshing each use up a queued price. `handleRefreshTreasure` returns 0 when the
// request goes out, -1 when no refresh is left and -2 when the gold is too little.
TEST_F(TowerCommandsTest, ChestsOpenAndRefreshWithinTheGold) {
    waitingChests(501, {10, 20, 30, 40, 50, 60}, {5});
    // Both amounts lie one below the price: 9 against 10 for a chest, 4 against 5 for a refresh.
    MainModel::getInstance()->getMainParam()->gold = 9;
    EXPECT_FALSE(controller()->handleOpenTreasure());
    MainModel::getInstance()->getMainParam()->gold = 4;
    EXPECT_EQ(controller()->handleRefreshTreasure(), -2);
    MainModel::getInstance()->getMainParam()->gold = 1000;

    const std::string opened = ok(R"({"coin":1,"gold":990,"pkgsize":50,"pkgUsesize":1,"itemList":[],)"
                                  R"("showItem":[{"id":6001,"amount":3},{"id":2001,"amount":1}]})");
    ASSERT_TRUE(
        exchange(TowerController::kOpenTreasure, opened, [] { EXPECT_TRUE(controller()->handleOpenTreasure()); }));
    // The reply lists 6001 first, but the result is the entry with the lowest id, given as id and
    // amount.
    EXPECT_EQ(model()->isTreasureOpend(), (std::vector<int>{2001, 1})) << "the smallest id";
    EXPECT_EQ(notices.trails.back().nGold, 990);
    EXPECT_EQ(model()->getNextTreasureCost(), 20);
    ASSERT_TRUE(exchange(TowerController::kOpenTreasure, ok(R"({"gold":970,"itemList":[]})"),
                         [] { controller()->handleOpenTreasure(); }));
    EXPECT_TRUE(model()->isTreasureOpend().empty()) << "no \"showItem\": the price goes, no item";
    EXPECT_EQ(model()->getNextTreasureCost(), 30);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 970);

    // The refresh uses up its only price of 5, puts out the set of box 502 and restores the six
    // opening prices, so the next chest costs 10 again instead of 30.
    ASSERT_TRUE(exchange(TowerController::kRefreshTreasure, ok(R"({"gold":965,"boxId":502})"),
                         [] { EXPECT_EQ(controller()->handleRefreshTreasure(), 0); }));
    EXPECT_EQ(notices.chests, (std::multimap<int, int>{{6001, 9}, {7002, 1}}));
    ASSERT_FALSE(notices.ids.empty());
    EXPECT_EQ(notices.ids.back(), OBS_PARAM_TYPE_TRAIL_MAIN_INFO);
    EXPECT_EQ(model()->getNextTreasureCost(), 10);
    EXPECT_EQ(controller()->handleRefreshTreasure(), -1);
    MainModel::getInstance()->getMainParam()->gold = 0;
    // The refresh count is checked before the gold. Otherwise zero gold would give -2 here.
    EXPECT_EQ(controller()->handleRefreshTreasure(), -1) << "no refresh left, whatever the gold";
    EXPECT_EQ(purchases(),
              (std::vector<std::pair<std::string, double>>{{"Chest", 10.0}, {"Chest", 20.0}, {"Chest refresh", 5.0}}));

    // Uses up the six restored prices directly in the model. The gold is then ample, so only the
    // missing price can stop the next opening.
    for (int i = 0; i < 6; ++i) model()->onTreasureOpend(2001, 1);
    MainModel::getInstance()->getMainParam()->gold = 1000;
    // Two openings were recorded above and would spoil the count of zero below.
    server.clearRecords();
    EXPECT_FALSE(controller()->handleOpenTreasure()) << "all six are open";
    run(0.1f);
    EXPECT_EQ(sent(TowerController::kOpenTreasure), 0u);

    // Without a refresh price the handler would return -1 and send nothing, so the server could
    // not refuse it.
    model()->addRefreshTreasureCost(5);
    ASSERT_TRUE(exchange(TowerController::kRefreshTreasure, R"({"result":0,"msg":"No"})",
                         [] { controller()->handleRefreshTreasure(); }));
    EXPECT_EQ(notices.values[OBS_PARAM_TYPE_TOWER_REFUSED], (std::vector<int>{TowerController::kRefreshTreasure}));
}

// The opponents need a trial row for the current floor, while the fixed difficulty is told on its
// own when the reply holds a usable level.
TEST_F(TowerCommandsTest, OpponentsAndTheirFixedDifficulty) {
    model()->getTrailMainInfo().nCurFloor = 1;
    // The first opponent has a positive id and a hero in its formation. The second has a negative
    // id and a monster, whose quality comes from elsewhere.
    const std::string enemies =
        ok(R"({"hardLevel":2,"enemyInfo":{"1":{"id":5,"name":"Ann","level":30,"totalAtk":900,)"
           R"("matrixIds":[{"id":200101,"stars":1},{"id":-1,"stars":4}]},)"
           R"("2":{"id":-2,"name":"Wolves","matrixIds":[{"id":41001,"stars":1}]},"3":{"id":-2,"matrixIds":[]}}})");
    ASSERT_TRUE(exchange(TowerController::kTrailOp, enemies, [] { controller()->handleGetTrailOp(); }));
    EXPECT_EQ(notices.ids, (std::vector<int>{OBS_PARAM_TYPE_TRAIL_OP, OBS_PARAM_TYPE_TRAIL_OP_STATE}));
    ASSERT_EQ(notices.ops.size(), 3u);
    EXPECT_EQ(notices.ops[0].strName, "Ann");
    EXPECT_EQ(notices.ops[0].nTotalAtk, 900);
    EXPECT_EQ(notices.ops[0].nScore, 10);
    ASSERT_EQ(notices.ops[0].vcQuality.size(), 9u) << "padded to nine places";
    // Hero 200101 shows its own quality 3 rather than its star count 1. The empty slot with id -1
    // shows its 4 stars.
    EXPECT_EQ(notices.ops[0].vcQuality[0], 3);
    EXPECT_EQ(notices.ops[0].vcQuality[1], 4);
    EXPECT_EQ(notices.ops[1].vcQuality[0], 5);
    EXPECT_EQ(notices.values[OBS_PARAM_TYPE_TRAIL_OP_STATE], (std::vector<int>{2}));

    // Levels 0 and 4 lie just outside the three opponents, so no difficulty is told. The
    // opponents' notice still goes out, even without `enemyInfo`.
    for (const char* level : {"0", "4"}) {
        notices.clear();
        ASSERT_TRUE(exchange(TowerController::kTrailOp, ok(std::string(R"({"hardLevel":)") + level + "}"),
                             [] { controller()->handleGetTrailOp(); }));
        EXPECT_EQ(notices.ids, (std::vector<int>{OBS_PARAM_TYPE_TRAIL_OP})) << level;
    }
    // Floor 9 has no trial row. The opponents are left out, but level 2 from the same reply is
    // still told.
    model()->getTrailMainInfo().nCurFloor = 9;
    notices.clear();
    ASSERT_TRUE(exchange(TowerController::kTrailOp, enemies, [] { controller()->handleGetTrailOp(); }));
    EXPECT_EQ(notices.ids, (std::vector<int>{OBS_PARAM_TYPE_TRAIL_OP_STATE})) << "no trial row, no opponents";
}

// The same list serves both rankings, and the type passed in picks the command and the notice.
// Negative places and floors become 0.
TEST_F(TowerCommandsTest, RankingsByKindWithPlacesNeverNegative) {
    std::string places;
    // Ten places are one more than a formation holds, which exercises the cut to nine.
    for (int i = 0; i < 10; ++i)
        places += std::string(i > 0 ? "," : "") + R"({"id":)" + std::to_string(i) + R"(,"stars":1})";
    const std::string list =
        ok(R"({"orderNum":-1,"topId":-4,"orderList":[)"
           R"({"petResId":12,"nickname":"Ann","topId":-2,"vipLevel":3,"group":"Owls","totalAtk":70,)"
           R"("matrixIds":[)" +
           places + R"(]},{"nickname":"Bo"},{"nickname":"Cy"},{"nickname":"Di","topId":9}]})");
    ASSERT_TRUE(exchange(TowerController::kTowerRanking, list, [] { controller()->handleRanking(TOWER_TYPE_TOWER); }));
    EXPECT_EQ(notices.ids, (std::vector<int>{OBS_PARAM_TYPE_TOWER_RANKING}));
    const tagUI_TRAIL_RANKING_PARAM& ranking = notices.ranking;
    EXPECT_EQ(ranking.nOrderNum, 0);
    EXPECT_EQ(ranking.nTopFloor, 0);
    ASSERT_EQ(ranking.vcRanking.size(), 4u);
    EXPECT_EQ(ranking.vcRanking[0].nTopFloor, 0);
    EXPECT_EQ(ranking.vcRanking[0].strGroup, "Owls");
    EXPECT_EQ(ranking.vcRanking[0].vcFormation.size(), 9u) << "cut to nine places";
    EXPECT_EQ(ranking.vcRanking[1].vcFormation.size(), 9u) << "padded to nine places";
    // A player without `matrixIds` still gets nine places, filled with the empty id -1.
    EXPECT_EQ(ranking.vcRanking[1].vcFormation[0].id, -1);
    // Indexes start at 0, so index 2 is the last of the top three and index 3 is the first
    // outside.
    EXPECT_TRUE(ranking.vcRanking[2].bTopThree);
    EXPECT_FALSE(ranking.vcRanking[3].bTopThree);
    EXPECT_EQ(ranking.vcRanking[3].nIndex, 3);
    EXPECT_EQ(ranking.vcRanking[3].nTopFloor, 9);

    notices.clear();
    ASSERT_TRUE(exchange(TowerController::kTrailRanking, list, [] { controller()->handleRanking(TOWER_TYPE_TRAIL); }));
    EXPECT_EQ(notices.ids, (std::vector<int>{OBS_PARAM_TYPE_TRAIL_RANKING}));
}

// Clearing the data keeps the same controller object but drops its held settlement and its running
// countdown.
TEST_F(TowerCommandsTest, TheNextAccountSeesNeitherTheSweepNorItsSettlement) {
    ASSERT_TRUE(exchange(TowerController::kTowerSweepSettlement, ok(R"({"getCoin":4,"getItemList":{}})"),
                         [] { controller()->handleTowerSweepSettlement(); }));
    ASSERT_TRUE(
        exchange(TowerController::kTowerSweep, ok(R"({"needSeconds":2})"), [] { controller()->handleTowerSweep(); }));
    TowerController* kept = controller();
    // The settlement exchange above was recorded too, so without this the count of zero below
    // would fail.
    server.clearRecords();
    DataCollection::clearData();
    EXPECT_EQ(TowerController::existingInstance(), kept) << "it stays registered";
    EXPECT_TRUE(kept->getSweepSettlement().empty());
    // Four seconds outlast the two-second sweep, so a countdown that survived the clearing would
    // have sent its settlement by now.
    run(4.0f);
    EXPECT_EQ(sent(TowerController::kTowerSweepSettlement), 0u);
    // A sweep reply with zero seconds ends at once and asks for the settlement, unlike a state
    // reply with zero, which starts nothing.
    ASSERT_TRUE(
        exchange(TowerController::kTowerSweep, ok(R"({"needSeconds":0})"), [] { controller()->handleTowerSweep(); }));
    run(0.1f);
    ASSERT_TRUE(runUntil([&] { return sent(TowerController::kTowerSweepSettlement) == 1; }))
        << "the next account's sweep still ends with its settlement";
}

}  // namespace
