/*
 * Tests the rules the chapter model applies to fight records: which barriers, chapters and levels
 * are open, how many fights are left, which star boxes can be taken, and how ids and tables are
 * read. Where a test needs other tables than the fixture's, it writes them, drops the singletons
 * that hold the old data, and only then loads a progress. It then asks the models directly or
 * reads the notices the observers received. The order is binding, since a model keeps what it has
 * read until it is dropped or loaded again.
 */
#include "CampaignWorld.h"

#include "DoubleBonusPeriod.h"
#include "engine/Log.h"
#include "support/ServerClock.h"

#include <limits>

namespace {

using ChapterModelTest = CampaignWorld;

TEST_F(ChapterModelTest, IdsAndMusicFollowTheChapterOrder) {
    // A barrier id holds the chapter's order plus 100 in front and the barrier's own order in the
    // last three digits. 112003 is barrier 3 of chapter order 12, and 101001 belongs to chapter
    // 10000 + 1 = 10001.
    EXPECT_EQ(ChapterModel::constructChapterId(101001), 10001);
    EXPECT_EQ(ChapterModel::getFirstBarrierInChapter(10002), 102001);
    EXPECT_EQ(ChapterModel::getBarrierOrder(102001), 1);
    EXPECT_EQ(ChapterModel::getChapterOrderFromBarrierId(112003), 12);
    struct Case {
        int order, index;
    };
    // Orders 37 to 40 map to 6, 3, 5 and 4, so the index does not follow from the order by
    // counting on. Orders 0 and 41 lie outside the range and give 0.
    const Case cases[] = {{1, 1}, {7, 1}, {36, 1}, {2, 2}, {38, 3}, {40, 4}, {39, 5}, {37, 6}, {41, 0}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        EXPECT_EQ(ChapterModel::getMusicNameIndex(10000 + c.order), c.index);
    }
}

TEST_F(ChapterModelTest, TablesFileStoryBarriersOnceAndSkipShortMapEntries) {
    // The number after the name sorts the rows: 0 is a story barrier, 2 an activity barrier, and a
    // row with 1 must not turn up among the story barriers. Of the drops, 9999 has no item row, so
    // only 2001 yields a resource id, 801.
    barriers(barrierRow(kGate, "Gate", 0, 1, 1, 6, 5, "9999|2001", "-1", -1) +
             barrierRow(kGate, "Gate again", 0, 1, 1, 6, 5, "-1", "-1", -1) +
             barrierRow(kWall, "Floor", 1, 1, 1, 6, 5, "-1", "-1", -1) +
             barrierRow(kKeep, "Event", 2, 1, 1, 6, 5, "-1", "-1", -1));
    folder.writePackageTable(DATA_CHAPTER_POS, "id,location\n3,\"10001,0,100,200|10002,1,50\"\n");
    // Both instances go before initLocalData(), so that Gate's data can only come from the rows
    // written above.
    DataManager::destroyInstance();
    BarrierModel::destroyInstance();
    controller()->initLocalData();

    const tagBarrierInfo* gate = BarrierModel::getInstance()->getBarrierStoryById(kGate);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->name, "Gate") << "a repeated id keeps the first";
    EXPECT_EQ(gate->vcRewardShowResId, (std::vector<int>{801})) << "a drop the item table lacks adds nothing";
    EXPECT_EQ(BarrierModel::getInstance()->getBarrierStoryById(kWall), nullptr);
    EXPECT_EQ(BarrierModel::getInstance()->getBarrierStoryById(kKeep), nullptr);
    EXPECT_FLOAT_EQ(model()->getChapterPos(kDawn).x, 100 + 2 * 2938);
    EXPECT_FLOAT_EQ(model()->getChapterPos(kDawn).y, 200);
    // River's entry has three numbers, so it is logged and left out. Asking for its position still
    // works and gives an x of 0.
    EXPECT_EQ(model()->getChapterPosList().count(kRiver), 0u);
    EXPECT_TRUE(logs.contains("fewer than four numbers"));
    EXPECT_FLOAT_EQ(model()->getChapterPos(kRiver).x, 0);
    EXPECT_EQ(ActivityModel::getInstance()->getPowerCost(kKeep), 6) << "an activity barrier";

    // Activity barriers: a repeated id overwrites; every read of the table starts afresh.
    folder.writePackageTable(DATA_BARRIER,
                             "id,name,type,level,cost,openday,startdate,enddate,orderNum,titleId\n"
                             "201001,Event,2,1,7,0000101,5,6,2,9\n201001,Event again,2,1,8,1,5,6,2,9\n");
    // BarrierModel is not dropped this time: procBarrierData() itself has to empty the barrier
    // stores, which is why Gate and Keep are gone afterwards. Of the two rows for 201001 the later
    // one counts, with cost 8, whereas story barriers keep the first.
    DataManager::destroyInstance();
    controller()->procBarrierData();
    EXPECT_EQ(ActivityModel::getInstance()->getPowerCost(201001), 8);
    EXPECT_EQ(ActivityModel::getInstance()->getPowerCost(kKeep), 0);
    EXPECT_EQ(BarrierModel::getInstance()->getBarrierStoryById(kGate), nullptr);
}

TEST_F(ChapterModelTest, ANewPlayerOpensTheFirstBarrier) {
    // An empty record stands for a player without a fight. The model adds Dawn's first barrier
    // with 0 stars, so the current ids point to a record that exists.
    model()->updateFightRecord(tagFightRecordChapterStory());
    const tagFightRecordChapterStory s = story();
    EXPECT_EQ(s.nCurChapterId, kDawn);
    EXPECT_EQ(s.nCurBarrierId, kGate);
    ASSERT_NE(recordOf(s, kGate), nullptr);
    EXPECT_EQ(recordOf(s, kGate)->nStar, 0);
    for (int box : {1, 2, 3}) EXPECT_FALSE(model()->isGetStarReward(kDawn, box));
    EXPECT_TRUE(model()->isInit());
    EXPECT_TRUE(notices.ids.empty()) << "the first record tells nothing";

    // The same empty record does notify the second time, since the model is initialised by now,
    // and this one update sends the story notice twice.
    model()->updateFightRecord(tagFightRecordChapterStory());
    EXPECT_EQ(notices.ids, (std::vector<int>{OBS_PARAM_TYPE_CHAPTER_STORY, OBS_PARAM_TYPE_CHAPTER_STORY}));
}

TEST_F(ChapterModelTest, ARecordWithAPassedLastBarrierOpensWhatFollows) {
    // The furthest passed barrier of the chapter opens the next; the last normal one before
    // a hard one also opens the next chapter.
    progress({record(kGate, 3), record(kWall, 3), record(kKeep, 2)});
    // The loaded progress has no entry for Crown or Ford; reading Keep's 2 stars has to add both.
    // The current barrier becomes Ford in the next chapter, not Crown.
    const tagFightRecordChapterStory s = story();
    EXPECT_NE(recordOf(s, kCrown), nullptr);
    EXPECT_NE(recordOf(s, kFord), nullptr);
    EXPECT_EQ(s.nCurChapterId, kRiver);
    EXPECT_EQ(s.nCurBarrierId, kFord);
}

TEST_F(ChapterModelTest, AFinishedFightOpensBarriersChaptersAndLevels) {
    // opened lists barriers that must have a record after the fight. dayCount belongs to the
    // barrier fought, not to the current one, and newLevel is asked of Dawn even when the fight
    // was in River.
    struct Case {
        const char* name;
        std::vector<tagFightRecordBarrier> before;
        int barrier, stars;
        std::vector<int> opened;
        int curChapter, curBarrier, dayCount;
        bool newLevel;
    };
    // A fight without stars is not counted, so the day count stays 2, while a pass with 2 stars
    // raises it to 3. Passing Keep opens Crown at the hard level and Ford in River, and marks
    // Dawn's new level. Nothing follows Bank, so the current ids stay where they are.
    const Case cases[] = {
        {"no stars change nothing", {record(kGate, 0, 2)}, kGate, 0, {}, kDawn, kGate, 2, false},
        {"a pass opens the next", {record(kGate, 0, 2)}, kGate, 2, {kWall}, kDawn, kWall, 3, false},
        {"the last normal before a hard one",
         {record(kGate, 3), record(kWall, 3), record(kKeep, 0)},
         kKeep,
         1,
         {kCrown, kFord},
         kRiver,
         kFord,
         1,
         true},
        {"the last barrier of the last chapter",
         {record(kFord, 3), record(kBank, 0)},
         kBank,
         3,
         {},
         kRiver,
         kBank,
         1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Barriers opened in one case would still be open in the next, so each case gets a new
        // model, which is given its chapters before its progress.
        ChapterModel::destroyInstance();
        controller()->procChapterData();
        progress(c.before);
        model()->updateFightRecordFromBarrier(c.barrier, c.stars, 1);
        const tagFightRecordChapterStory s = story();
        for (int id : c.opened) EXPECT_NE(recordOf(s, id), nullptr) << id;
        EXPECT_EQ(s.nCurChapterId, c.curChapter);
        EXPECT_EQ(s.nCurBarrierId, c.curBarrier);
        EXPECT_EQ(recordOf(s, c.barrier)->nDayCount, c.dayCount);
        EXPECT_EQ(model()->getChapterNewLv(kDawn), c.newLevel);
    }
    // Both checks rely on the last case above, which leaves Bank as the current barrier. A case
    // added after it would change what they test.
    EXPECT_FALSE(model()->openBarrier(kFord)) << "below the current barrier";
    EXPECT_FALSE(model()->openBarrier(kBank)) << "at the current barrier";
}

// In a last chapter with a hard level, its last normal pass opens the hard level only.
TEST_F(ChapterModelTest, PassingTheLastNormalBarrierOfTheLastChapterOpensItsHardLevel) {
    // Dawn is the only chapter in this table, so passing its last normal barrier has no next
    // chapter to open.
    folder.writePackageTable(DATA_CHAPTER, "id,name,raids\n10001,Dawn,101001|101002|101003|101004\n");
    DataManager::destroyInstance();
    controller()->procChapterData();
    progress({record(kGate, 3), record(kWall, 3), record(kKeep, 0)});
    model()->updateFightRecordFromBarrier(kKeep, 3, 1);
    const tagFightRecordChapterStory s = story();
    EXPECT_NE(recordOf(s, kCrown), nullptr);
    EXPECT_EQ(s.nCurChapterId, kDawn);
    EXPECT_TRUE(model()->getChapterNewLv(kDawn));
    model()->resetChapterNewLv(kDawn);
    EXPECT_FALSE(model()->getChapterNewLv(kDawn));
}

TEST_F(ChapterModelTest, AFightIsAllowedOnlyAfterEveryCheckInOrder) {
    progress({record(kGate, 3), record(kWall, 3, 5), record(kKeep, 0), record(kFord, 0)});
    struct Case {
        int chapter, barrier, times;
        bool openOnly;
        int power;
        bool allowed;
        std::string msg;
        bool buyDialog;
        // Rows that leave this out run at level 10, which is below the 12 that Keep asks for; one
        // row sets 12 to get past that check.
        int heroLevel = 10;
    };
    // Gate with 6 fights fails twice, on power with 6 x 6 = 36 against 30 and on its 5 daily
    // fights. The purchase dialog in place of the fights message shows that power is checked
    // first. Exactly 5 fights take all 30 power and pass. With openOnly set, Keep is allowed at 0
    // power and below its level.
    const Case cases[] = {
        {10003, 103001, 1, false, 30, false, "Chapter closed", false},
        {kDawn, kCrown, 1, false, 30, false, "Barrier closed", false},
        {kDawn, kKeep, 1, true, 0, true, "before", false},
        {kDawn, kKeep, 1, false, 30, false, "Level12up", false},
        {kDawn, kKeep, 1, false, 30, true, "", false, 12},
        {kDawn, kGate, 6, false, 30, false, "before", true},
        {kDawn, kWall, 1, false, 30, false, "No fights left", false},
        {kDawn, kGate, 5, false, 30, true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.barrier) + " at level " + std::to_string(c.heroLevel));
        HeroData::store()->initData(HeroData::list({HeroData::mainHero(77, c.heroLevel)}));
        MainModel::getInstance()->getMainParam()->power = c.power;
        // The start value tells an untouched message from a cleared one: the open-only check and
        // the purchase dialog leave "before" in place, while a full pass empties it.
        std::string msg = "before";
        EXPECT_EQ(model()->isBarrierAllowed(c.chapter, c.barrier, c.times, msg, c.openOnly), c.allowed);
        EXPECT_EQ(msg, c.msg);
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        bool dialog = false;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* buy = dynamic_cast<LayerCommonBuy*>(child)) {
                dialog = true;
                buy->removeFromParent();
            }
        }
        EXPECT_EQ(dialog, c.buyDialog);
    }
}

TEST_F(ChapterModelTest, LeftTimesTakeARunningBonusUntilAResetIsBought) {
    support::ServerClock clock;
    constexpr int kNow = 1'798'624'800;
    // Clock and bonus period get the same moment, so the period is running. The ASSERT below makes
    // sure of it, because without the bonus the sums would fail for a reason that has nothing to
    // do with the records.
    clock.start(kNow);
    runDoubleBonusPeriod(30, kNow);
    ASSERT_TRUE(DoubleBonusModel::getInstance()->isDoubleBonusValid(DOUBLE_BONUS_BARRIER_EASY));

    progress(
        {record(kGate, 3, 3), record(kWall, 3, 5, 1), record(kKeep, 0, 9), record(kCrown, 0, 1), record(kFord, 0)});
    // Normal barriers allow 5 fights a day and the bonus adds 2, so Gate has 4 left. Wall bought a
    // reset and loses the bonus, leaving 5 - 5 = 0. Keep would come to 5 - 9 + 2 = -2 and is held
    // at 0.
    EXPECT_EQ(model()->getBarrierLeftTimes(kGate), 5 - 3 + 2);
    EXPECT_EQ(model()->getBarrierLeftTimes(kWall), 0) << "no bonus after a reset";
    EXPECT_EQ(model()->getBarrierLeftTimes(kKeep), 0) << "never below 0";
    EXPECT_EQ(model()->getBarrierLeftTimes(kCrown), 3 - 1) << "the hard level has its own bonus kind";
    EXPECT_EQ(model()->getBarrierLeftTimes(kBank), 5 + 2) << "an opened chapter's barrier without record";
}

TEST_F(ChapterModelTest, VipLevelsThatBuyMoreResetsAndUnlockSweeping) {
    struct Case {
        const char* rows;
        int level, next, times, sweep;
    };
    // A row holds the VIP level, its resets and the sweep flag. In the first case levels 4 and 5
    // grant the same 2 resets as level 3, so the search goes on to level 6 with 4. When no higher
    // level grants more, the player's own level comes back. sweep is the level whose row has the
    // flag, or 0 without one.
    const Case cases[] = {
        {"3,2,0\n4,2,0\n5,2,0\n6,4,1\n", 3, 6, 4, 6},
        {"3,2,0\n", 3, 3, 2, 0},
        {"2,1,1\n3,2,0\n4,1,0\n", 3, 3, 1, 2},
        // A server's highest level has no level above it to look for.
        {"3,2,0\n", std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        vip(c.rows);
        MainModel::getInstance()->getMainParam()->vipLevel = c.level;
        VipModel::destroyInstance();
        // No case expects -1, so the check on times also proves that the call writes it when there
        // is no better level.
        int times = -1;
        EXPECT_EQ(ChapterModel::getNextValidVip(times), c.next);
        EXPECT_EQ(times, c.times);
        EXPECT_EQ(ChapterModel::getVipLvBySweepFunc(), c.sweep);
    }
}

TEST_F(ChapterModelTest, StoryStateOffersOnlyTheNextBox) {
    progress({record(kGate, 3), record(kWall, 3), record(kKeep, 0), record(kFord, 1)});
    // Box 1 is taken first, so the question moves on to box 2. Gate and Wall bring 3 + 3 = 6
    // stars, exactly what that box needs, out of the 12 that Dawn's four barriers can give.
    model()->updateGetStarRewardResult(kDawn, 1);
    notices.clear();
    model()->updateChapterStoryState();
    ASSERT_EQ(notices.stories.size(), 1u);
    const tagUI_CHAPTER_STORY_PARAM& state = notices.stories[0];
    EXPECT_EQ(state.nCurChapterId, kRiver);
    EXPECT_EQ(state.mapChapterStar.at(kDawn), (std::vector<int>{6, 12}));
    EXPECT_TRUE(state.mapCanGetReward.at(kDawn)) << "box 2 needs 6";
    EXPECT_FALSE(state.mapCanGetReward.at(kRiver));
    std::map<int, int> rewards;
    // The return value is the number of stars the box needs, and the map receives its contents; -1
    // means there is no such box.
    EXPECT_EQ(model()->getStarRewardsByLv(kDawn, 2, rewards), 6);
    EXPECT_EQ(rewards, (std::map<int, int>{{11002, 5}}));
    EXPECT_EQ(model()->getStarRewardsByLv(kDawn, 4, rewards), -1);
    // The order is counted within a level: Crown is the first hard barrier although Dawn also has
    // three normal ones.
    EXPECT_EQ(model()->getBarrierLogicOrder(kCrown), 1);
    EXPECT_EQ(model()->getBarrierLogicOrder(kKeep), 3);
    EXPECT_EQ(model()->getBarrierCountWithLv(kDawn, BARRIER_LEVEL_HARD), 1);
}

// Server records can name barriers an older table lacks: the rules answer neutrally.
TEST_F(ChapterModelTest, RecordsOfBarriersTheTablesLackAnswerNeutrally) {
    progress({record(109001, 3), record(109005, 3)});
    // Loading the progress may already have logged this assertion, so the count is taken first and
    // only a rise is credited to getBarrierLv().
    const size_t asserted = logs.count("_barrier != nullptr");
    EXPECT_EQ(ChapterModel::getBarrierLv(109005), BARRIER_LEVEL_NORMAL);
    EXPECT_GT(logs.count("_barrier != nullptr"), asserted);
    std::string msg;
    EXPECT_FALSE(model()->isBarrierAllowed(10009, 109005, 1, msg, false));
    EXPECT_EQ(model()->getBarrierLeftTimes(108001), 0);
    EXPECT_EQ(model()->getBarrierLogicOrder(109005), 0);
    // 108001 has no record whose count could rise; the call just has to return, so no check
    // follows it.
    model()->updateBarrierResetCount(108001);
    notices.clear();
    model()->updateChapterDetail(10009);
    EXPECT_TRUE(notices.ids.empty());
}

// Counts from the server may be any int: sums saturate instead of overflowing.
TEST_F(ChapterModelTest, ExtremeServerCountsSaturate) {
    // Wall's buy count is the lowest int. It is written as -2147483647 - 1 because 2147483648 does
    // not fit a 32-bit int, and the minus sign would be applied only afterwards.
    progress({record(kGate, 2147483647, 2147483647, 2147483647), record(kWall, 2147483647, 0, -2147483647 - 1),
              record(kKeep, 0)});
    EXPECT_EQ(BarrierModel::getInstance()->getBarrierResetCost(kWall), 10) << "a count below 0 is none bought";
    // Both calls add to counts that already stand at the maximum, so a plain addition would
    // overflow.
    model()->updateFightRecordFromBarrier(kGate, 3, 5);
    model()->updateBarrierResetCount(kGate);
    tagFightRecordChapterStory s = story();
    EXPECT_EQ(recordOf(s, kGate)->nBuyCount, 2147483647);
    model()->updateChapterStoryState();
    ASSERT_FALSE(notices.stories.empty());
    // Gate and Wall each bring the maximum number of stars, so the chapter's sum is held at that
    // maximum.
    EXPECT_EQ(notices.stories.back().mapChapterStar.at(kDawn).at(0), 2147483647);
    // 1 - 2147483647 is -2147483646, which still fits an int, so this value is exact and not cut
    // off.
    EXPECT_EQ(BarrierModel::getInstance()->getCurVipLeftTimes(kGate), 1 - 2147483647);
}

}  // namespace
