/*
 * Writes small chapter, chapter position and barrier tables into a package folder and checks how
 * the models parse them. Each table is written first, then the DataManager is reset, then
 * initLocalData() fills the models; a table written later has no effect until the models read
 * again. The cases cover list cells split by bars and commas, -1 for an empty cell, when tables
 * are read again, and numbers too large for an int.
 */
#include "MainCityWorld.h"

#include "ChapterModule/BarrierModel.h"
#include "ChapterModule/ChapterController.h"

#include <climits>

namespace {

class ChapterTablesTest : public MainCityWorld {
protected:
    // The barrier table goes last because barriers() ends with the reset, which then covers the
    // two tables written before it.
    ChapterTablesTest() {
        folder.writePackageTable(
            DATA_CHAPTER,
            "id,name,starNum1,reward1,starNum2,reward2,starNum3,reward3,high_raid,maze,level,res,des,"
            "roll_reward,raids\n"
            "10001,Dawn,5,\"11001,100\",10,\"11001,200|11002,5\",15,-1,2,1,1,map1,First,3,"
            "101001|101002\n");
        // A row is one page and its cell holds points split by bars, each with chapter, parameter,
        // x and y.
        folder.writePackageTable(DATA_CHAPTER_POS,
                                 "id,location\n1,\"10001,0,100,200|10002,1,300,400\"\n"
                                 "2,\"10003,0,50,60\"\n");
        barriers(
            "101001,Gate,0,1,1,6,1|2,7,10,20,30,501,Open,2001|9999,\"2001,2\",0,20\n"
            "102001,Ford,0,2,5,6,-1,-1,10,20,30,502,Hard,-1,-1,1,20\n"
            "201001,Floor,1,1,1,0,3,-1,0,0,0,503,Tower,-1,-1,0,30\n");
    }
    // The barriers are kept until the model is destroyed, so leaving it would carry this test's
    // rows into the next one.
    ~ChapterTablesTest() override { BarrierModel::destroyInstance(); }

    void barriers(const std::string& rows) const {
        folder.writePackageTable(DATA_BARRIER,
                                 "id,name,type,level,enterLv,cost,monsterId,reward,exp,coin,time,resId,"
                                 "des,rewardShow,rewardFirst,bossShow,maxRound\n" +
                                     rows);
        DataManager::getInstance()->resetAll();
    }
    // Counts how many of the three known ids are found as story barriers; a null result adds 0.
    // 201001 has type 1 and is expected to be missing.
    static size_t storyBarriers() {
        size_t count = 0;
        for (int id : {101001, 102001, 201001})
            count += BarrierModel::getInstance()->getBarrierStoryById(id) != nullptr;
        return count;
    }
};

TEST_F(ChapterTablesTest, ChapterMapAndStoryBarriersAreReadOnceALogin) {
    ChapterController::getInstance()->initLocalData();
    const tagChapterInfo& dawn = ChapterModel::getInstance()->getChapterInfoList().at(10001);
    EXPECT_EQ(dawn.strName, "Dawn");
    ASSERT_EQ(dawn.vcStarRewards.size(), 3u);
    EXPECT_EQ(dawn.vcStarRewards[0], (std::pair<int, std::map<int, int>>{5, {{11001, 100}}}));
    EXPECT_EQ(dawn.vcStarRewards[1], (std::pair<int, std::map<int, int>>{10, {{11001, 200}, {11002, 5}}}));
    // A reward cell of -1 keeps its star number, 15, but gives an empty map.
    EXPECT_EQ(dawn.vcStarRewards[2], (std::pair<int, std::map<int, int>>{15, {}}));
    EXPECT_EQ(dawn.nHighRaid, 2);
    EXPECT_EQ(dawn.vcBarriers, (std::vector<int>{101001, 101002}));

    struct Point {
        int chapter, page, param;
        float x, y;
    };
    // The second page is shifted: x 50 in the table becomes 50 + 2938 = 2988, while page 1 keeps
    // its x.
    const Point points[] = {{10001, 1, 0, 100, 200}, {10002, 1, 1, 300, 400}, {10003, 2, 0, 50 + 2938, 60}};
    for (const Point& p : points) {
        SCOPED_TRACE(p.chapter);
        const tagChapterPos& pos = ChapterModel::getInstance()->getChapterPosList().at(p.chapter);
        EXPECT_EQ(pos.nPageId, p.page);
        EXPECT_EQ(pos.nParam, p.param);
        EXPECT_FLOAT_EQ(pos.fPosX, p.x);
        EXPECT_FLOAT_EQ(pos.fPosY, p.y);
    }

    // Story barriers only, by the chapter their id encodes; the tower floor is not one.
    EXPECT_EQ(storyBarriers(), 2u);
    const tagBarrierInfo& gate = *BarrierModel::getInstance()->getBarrierStoryById(101001);
    // The level cell of this row is 1, and it is held as 0.
    EXPECT_EQ(gate.level, 0);
    EXPECT_EQ(gate.vcMonsterId, (std::vector<int>{1, 2}));
    // Of the shown rewards 2001 and 9999, the second leaves no entry in either list, so both lists
    // stay the same length.
    EXPECT_EQ(gate.vcRewardShowResId, (std::vector<int>{801}));
    EXPECT_EQ(gate.vcRewardShowQua, (std::vector<int>{4}));
    EXPECT_EQ(gate.mapRewardFirst, (std::map<int, int>{{2001, 2}}));
    EXPECT_EQ(gate.timeCopy, 30);
    const tagBarrierInfo& ford = *BarrierModel::getInstance()->getBarrierStoryById(102001);
    // For both the monster list and the first reward, -1 means none and gives an empty container.
    EXPECT_TRUE(ford.vcMonsterId.empty());
    EXPECT_TRUE(ford.mapRewardFirst.empty());

    // A second entry of the city reads nothing; the next login reads again.
    barriers("");
    // The table is empty by now, so still finding two barriers proves that the city used the ones
    // already held.
    openCity();
    EXPECT_EQ(storyBarriers(), 2u);
    // Dropping the model stands for a new login: the next initLocalData() reads the empty table
    // and finds nothing.
    BarrierModel::destroyInstance();
    ChapterController::getInstance()->initLocalData();
    EXPECT_EQ(storyBarriers(), 0u);
}

// Numbers beyond int in a table's cells saturate instead of wrapping.
TEST_F(ChapterTablesTest, OutOfRangeCellsSaturate) {
    folder.writePackageTable(DATA_CHAPTER,
                             "id,name,starNum1,reward1,raids\n"
                             "10001,Dawn,5,\"99999999999,-99999999999\",101001|99999999999|-99999999999\n");
    // The constructor has already written a chapter table, so the reset makes sure the new one is
    // the one read.
    DataManager::getInstance()->resetAll();
    ChapterController::getInstance()->initLocalData();
    const tagChapterInfo& dawn = ChapterModel::getInstance()->getChapterInfoList().at(10001);
    // 99999999999 is above INT_MAX, 2147483647, and becomes INT_MAX; its negative becomes INT_MIN.
    // The same holds below for a map's key and value.
    EXPECT_EQ(dawn.vcBarriers, (std::vector<int>{101001, INT_MAX, INT_MIN}));
    EXPECT_EQ(dawn.vcStarRewards.at(0).second, (std::map<int, int>{{INT_MAX, INT_MIN}}));
}

}  // namespace
