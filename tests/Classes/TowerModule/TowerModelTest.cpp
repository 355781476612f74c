/*
 * Calls the tower model directly, without server replies, and checks its rules for prices, floors,
 * buffs, chests and opponents. State is set through the references the model returns or through
 * its update methods, then read back from getters and from the notices those updates send. The
 * expected numbers come from the fixture's data tables, so a change to those tables changes the
 * results here.
 */
#include "TowerWorld.h"

#include "HeroModule/HeroParam.h"

namespace {

using TowerModelTest = TowerWorld;

// The number of resets bought today picks the price: 10, 20, then 50. Counts past the end of the
// list, such as 7, keep the last price.
TEST_F(TowerModelTest, ResetPriceFollowsTodaysPurchasesThenStaysAtTheLast) {
    // A reference to the live counter, so assigning to it changes what the model reads and the
    // model's own purchases show up in it.
    int& bought = MainModel::getInstance()->getTradingStatus()->towerNum;
    const std::pair<int, int> cases[] = {{0, 10}, {1, 20}, {2, 50}, {3, 50}, {7, 50}};
    for (const auto& [purchases, price] : cases) {
        bought = purchases;
        EXPECT_EQ(model()->getTowerResetCost(), price) << purchases << " bought";
    }

    bought = 0;
    // One free reset is left, so the first call uses it up and the second has to count as bought.
    // Both return to floor 1 and send the same notice.
    model()->getTowerMainInfo().nResetCount = 1;
    model()->getTowerMainInfo().nCurFloor = 3;
    model()->getTowerMainInfo().bTopFlag = true;
    model()->resetTower();
    EXPECT_EQ(bought, 0) << "a free reset is not bought";
    EXPECT_EQ(model()->getTowerMainInfo().nResetCount, 0);
    EXPECT_EQ(model()->getTowerCurFloor(), 1);
    EXPECT_FALSE(model()->getTowerMainInfo().bTopFlag);
    model()->resetTower();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(model()->getTowerResetCost(), 20);
    EXPECT_EQ(notices.ids, (std::vector<int>{OBS_PARAM_TYPE_TOWER_RESET, OBS_PARAM_TYPE_TOWER_RESET}));

    folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10075,-1\n");
    // Dropping the data manager makes the next lookup read the replaced table. With the earlier
    // table the one purchase made would still give 20.
    DataManager::destroyInstance();
    EXPECT_EQ(model()->getTowerResetCost(), 0) << "no price list is logged, never read";
}

// Finds the nearest level that allows more resets than the current one. If there is none, the
// current level comes back with its own allowance.
TEST_F(TowerModelTest, NextVipWithMoreResets) {
    struct Case {
        int vip, level, times, left;
    };
    // Rows 0 to 3 allow 1, 1, 3, 3; one reset was bought today.
    const Case cases[] = {{0, 2, 3, 0}, {1, 2, 3, 0}, {2, 2, 3, 2}, {3, 3, 3, 2}, {9, 9, 0, -1}};
    MainModel::getInstance()->getTradingStatus()->towerNum = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        MainModel::getInstance()->getMainParam()->vipLevel = c.vip;
        VipModel::destroyInstance();
        // No case expects -5, so a call that failed to write the output would be noticed.
        int times = -5;
        EXPECT_EQ(model()->getNextValidVip(times), c.level);
        EXPECT_EQ(times, c.times);
        EXPECT_EQ(model()->getCurVipLeftTimes(), c.left);
    }
}

TEST_F(TowerModelTest, FloorsFromTheBarrierTableAndTheirRewardPreview) {
    // The floors must be parsed explicitly here, since no request goes out that would load them
    // first.
    TowerController::parseTowerLocalInfo();
    const auto& floors = model()->getTowerFloorInfo();
    ASSERT_EQ(floors.size(), 3u) << "the story barrier is no tower floor";
    EXPECT_EQ(floors.at(200003).mapRewardShow, (std::map<int, int>{{2001, 1}, {11002, 30}}));
    // Floors are stored by id, such as 200003, but these checks take the plain floor number.
    EXPECT_TRUE(model()->checkTowerFloorIsValid(2));
    EXPECT_FALSE(model()->checkTowerFloorIsValid(4));
    EXPECT_EQ(model()->getClearCondition(3), "Beat three");
    EXPECT_EQ(model()->getClearCondition(4), "") << "an unloaded floor is logged";
    EXPECT_EQ(model()->getOpResId(TOWER_TYPE_TOWER, 2), 502);
    // The fallback serves a floor without a row, a type without opponents and, further down, a
    // trial without heroes.
    EXPECT_EQ(model()->getOpResId(TOWER_TYPE_TOWER, 9), TowerModel::kFallbackResId);
    EXPECT_EQ(model()->getOpResId(TOWER_TYPE_HUB, 1), TowerModel::kFallbackResId);
    EXPECT_EQ(model()->getOpResId(TOWER_TYPE_TRAIL, 1), HeroData::store()->getHeroList().at(0)->resId);
    // An empty hero list replaces the one whose first hero supplied the picture just above.
    HeroData::store()->initData(HeroData::list({}));
    EXPECT_EQ(model()->getOpResId(TOWER_TYPE_TRAIL, 1), TowerModel::kFallbackResId) << "no hero to pick from";

    model()->updateTowerRewardPreview();
    // Floors without rewards are skipped, so an index in the preview is not a floor number: the
    // second entry is floor 3.
    ASSERT_EQ(notices.preview.size(), 2u) << "floor 2 shows no rewards";
    EXPECT_EQ(notices.preview[0].nFloor, 1);
    EXPECT_EQ(notices.preview[0].mapReward, (std::map<int, int>{{2001, 2}}));
    EXPECT_EQ(notices.preview[1].nFloor, 3);
}

// The trial has four floors. A floor without a row counts as a plain fight.
TEST_F(TowerModelTest, TrialFloorsKindsAndTheLastFloor) {
    EXPECT_EQ(model()->getFightType(TOWER_TYPE_TOWER, 2), TOWER_FIGHT_TYPE_FIGHT);
    EXPECT_EQ(model()->getFightType(TOWER_TYPE_TRAIL, 1), TOWER_FIGHT_TYPE_FIGHT);
    EXPECT_EQ(model()->getFightType(TOWER_TYPE_TRAIL, 2), TOWER_FIGHT_TYPE_CHEST);
    EXPECT_EQ(model()->getFightType(TOWER_TYPE_TRAIL, 8), TOWER_FIGHT_TYPE_FIGHT) << "no row is logged";

    tagTrailMainInfo info;
    info.nCurFloor = 3;
    info.nScore = 70;
    model()->updateTrailMainInfo(info);
    // The count was not set in `info`. The model fills it in from its trial rows, and it also
    // copies the score to the player's trial points.
    EXPECT_EQ(model()->getTrailMainInfo().nFloorCount, 4);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->trials, 70);
    EXPECT_TRUE(model()->isLogicCurFloor(TOWER_TYPE_TRAIL, 3));
    EXPECT_FALSE(model()->isLogicCurFloor(TOWER_TYPE_TOWER, 3));
    model()->updateTrailCurFloorNum(+1);
    EXPECT_EQ(model()->getTrailCurFloor(), 4);
    // Reaching floor 4 does not set the flag. It is set by the next step up, which leaves the
    // floor where it is.
    EXPECT_FALSE(model()->getTrailMainInfo().bTopFlag);
    model()->updateTrailCurFloorNum(+1);
    EXPECT_EQ(model()->getTrailCurFloor(), 4) << "the last floor stays";
    EXPECT_TRUE(model()->getTrailMainInfo().bTopFlag);
}

// The choice counts as finished when no unmarked buff can be paid for with the stars in hand, even
// if some were never bought.
TEST_F(TowerModelTest, BuffsCloseOnlyWhenNothingAffordableIsLeft) {
    model()->setBuffTriggered(true);
    model()->updateBuffContent({{7, 4}, {9055, 5}});
    trialStars(3);
    model()->updateBuff(1);
    ASSERT_EQ(notices.buffs.size(), 2u);
    EXPECT_EQ(notices.buffs[1].position, 1);
    EXPECT_EQ(notices.buffs[1].name, "Cure");
    EXPECT_EQ(notices.buffs[1].description, "Heals one");
    EXPECT_EQ(notices.buffs[1].price, 5);
    EXPECT_TRUE(model()->isBuffAllApplied()) << "3 stars afford neither";
    // Four stars pay for buff 7 at 4, so the choice is open again. Once 7 is marked, only 9055 at
    // 5 remains, which is out of reach.
    trialStars(4);
    EXPECT_FALSE(model()->isBuffAllApplied());
    model()->updateBuffState(7, true);
    EXPECT_TRUE(model()->isBuffAllApplied());
    EXPECT_EQ(notices.buffStates.back(), (std::map<int, bool>{{7, true}, {9055, false}}));
    model()->updateBuffState(8, true);
    EXPECT_EQ(notices.buffStates.size(), 1u) << "a buff not offered is logged, nothing told";

    EXPECT_EQ(model()->getBuffPrice(9055), 5);
    EXPECT_EQ(model()->getBuffPrice(8), 0);
    EXPECT_EQ(TowerModel::getBuffRange(9055), 1);
    EXPECT_EQ(TowerModel::getBuffRange(7), 0);

    std::vector<HeroParam*> wounded;
    TowerModel::getBuffDstHeros(wounded);
    ASSERT_EQ(wounded.size(), 1u) << "the main hero is at 300 hit points";
    // The id 77 is the main hero, and setting its current hit points to its full value takes it
    // off the list of wounded.
    HeroData::store()->setHp(77, wounded[0]->hp);
    wounded.clear();
    TowerModel::getBuffDstHeros(wounded);
    EXPECT_TRUE(wounded.empty());
}

// Openings are not counted on their own but derived as six minus the prices still queued, with a
// floor of zero. Seven prices would otherwise give -1.
TEST_F(TowerModelTest, ChestOpeningsCountFromTheQueuedPrices) {
    EXPECT_EQ(model()->getTreasureOpendTimes(), 6) << "no prices, nothing to open";
    EXPECT_EQ(model()->getNextTreasureCost(), -1);
    EXPECT_EQ(model()->getRefreshTreasureCost(), -1);
    waitingChests(501, {10, 20, 30, 40, 50, 60, 70}, {5, 15});
    EXPECT_EQ(model()->getTreasureOpendTimes(), 0) << "never negative with more than six prices";
    waitingChests(501, {10, 20, 30, 40, 50, 60}, {5, 15});
    EXPECT_TRUE(model()->isTreasureTriggered());
    // Puts out the six chests of box 501. Item 6001 appears twice, which is why the chests are
    // kept in a multimap.
    model()->firstUpdateTreasure();
    EXPECT_EQ(notices.chests.size(), 6u);
    EXPECT_EQ(notices.chests.count(6001), 2u);
    EXPECT_EQ(model()->getRefreshTreasureCost(), 5) << "the first showing uses no refresh";

    for (int opened = 0; opened < 6; ++opened) {
        EXPECT_EQ(model()->getNextTreasureCost(), 10 * (opened + 1));
        // Removes the front price, so the next one rises from 10 towards 60. The last opening
        // replaces the earlier results, leaving amount 6 to be told.
        model()->onTreasureOpend(2001, opened + 1);
    }
    EXPECT_EQ(model()->getTreasureOpendTimes(), 6);
    EXPECT_EQ(model()->getNextTreasureCost(), -1);
    EXPECT_EQ(model()->isTreasureOpend(), (std::vector<int>{2001, 6}));
    EXPECT_TRUE(model()->isTreasureOpend().empty()) << "told once";

    // Unlike the first showing, this uses up a refresh price, so 15 follows 5. All six opening
    // prices return.
    model()->refreshTreasure(502, false);
    EXPECT_EQ(model()->getTreasureOpendTimes(), 0);
    EXPECT_EQ(model()->getNextTreasureCost(), 10);
    EXPECT_EQ(model()->getRefreshTreasureCost(), 15);
    EXPECT_EQ(notices.chests, (std::multimap<int, int>{{6001, 9}, {7002, 1}}));

    // The next set's refresh restores its own prices only.
    waitingChests(502, {7, 8, 9, 10, 11, 12}, {});
    // Uses up the price 7. The refresh must bring back 7 and not the 10 of the set before.
    model()->onTreasureOpend(6001, 9);
    model()->refreshTreasure(502, false);
    EXPECT_EQ(model()->getNextTreasureCost(), 7);
    model()->resetTreasureData();
    EXPECT_FALSE(model()->isTreasureTriggered());
    EXPECT_EQ(model()->getNextTreasureCost(), -1);
}

// A positive id looks its formation up among heroes and a negative one among monsters. Where no
// quality is found, the star count stands in.
TEST_F(TowerModelTest, OpponentsShowQualitiesAndTheFloorsPoints) {
    tagTrailMainInfo info;
    info.nCurFloor = 3;
    model()->updateTrailMainInfo(info);
    // Builds an opponent from an id and its places. The id goes into the name, so the test can
    // tell which one arrived.
    auto opponent = [](int id, std::vector<matrixData> places) {
        tagTrailOp op;
        op.nId = id;
        op.strName = "Op" + std::to_string(id);
        op.vcFormation = std::move(places);
        return op;
    };
    // Setting the floor may send notices of its own, so they are dropped before the opponents are
    // checked.
    notices.clear();
    model()->updateTrailOp({{1, opponent(5, {{200101, 1}, {-1, 4}})},
                            {2, opponent(-3, {{41001, 2}, {41999, 6}})},
                            {3, opponent(0, {{-1, 2}})}});
    ASSERT_EQ(notices.ops.size(), 3u);
    // Two places in give two qualities out. The model does not pad to nine, so that happens while
    // the reply is read.
    EXPECT_EQ(notices.ops[0].vcQuality, (std::vector<int>{3, 4})) << "a hero's advance quality, an empty slot's stars";
    EXPECT_EQ(notices.ops[1].vcQuality, (std::vector<int>{5, 6})) << "a monster's quality; an unknown one is logged";
    EXPECT_EQ(notices.ops[2].vcQuality, (std::vector<int>{2}));
    // The difficulty comes from the opponent's key, which also picks the stars and points from the
    // three values in the floor's row.
    EXPECT_EQ(notices.ops[1].nHardLevel, 2);
    EXPECT_EQ(notices.ops[1].strName, "Op-3");
    EXPECT_EQ(notices.ops[2].nStar, 6);
    EXPECT_EQ(notices.ops[2].nScore, 35);

    for (int floor : {4, 9}) {
        SCOPED_TRACE(floor);
        info.nCurFloor = floor;
        model()->updateTrailMainInfo(info);
        // Cleared after the floor is set, so the empty list below speaks for `updateTrailOp`
        // alone.
        notices.clear();
        model()->updateTrailOp({{1, opponent(5, {})}, {2, opponent(5, {})}, {3, opponent(5, {})}});
        EXPECT_TRUE(notices.ids.empty()) << "a row without three values, or no row";
    }
}

}  // namespace
