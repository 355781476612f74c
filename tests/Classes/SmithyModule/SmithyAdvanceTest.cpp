/*
 * Checks the rules model's advance preview, its test of whether a piece may advance, and its
 * search for barriers that show a material. Each test writes small tables, fills the item store or
 * the score fields, and then asks the model, so results depend on those three sources together.
 * Tables have to be in place before the DataManager is reset, and the reset has to come before the
 * first question.
 */
#include "ChapterModule/ChapterModel.h"
#include "Classes/SmithyModule/SmithyWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// The helmet 7002 advances to 7003 at 0.75 of its level for ore 6001 (3 held, 5 needed,
// 10 gold a unit; a second column of ore needs 4 at 7 gold) and oats 6101 (7 held, 2
// needed); the war-horse and war-book ask for scores, the horse's gold cell is empty.
class SmithyAdvanceTest : public ::testing::Test {
protected:
    SmithyAdvanceTest() : world(tables) {
        support::freshEngine();
        tables.writePackageTable(DATA_EQUIPMEN_ADVANCED,
                                 "id,level,costCoin,newItemId,factor,mat1Id,amount1,gold1,mat2Id,amount2,gold2,"
                                 "mat3Id,amount3,gold3,trials,trialsGold,pvp,pvpGold\n"
                                 "7002,20,500,7003,0.75,6001,5,10,6101,2,20,6001,4,7,-1,-1,-1,-1\n"
                                 "7101,20,300,7003,1,-1,0,0,-1,0,0,-1,0,0,400,,-1,-1\n"
                                 "7201,20,300,7003,1,6001,5,10,-1,0,0,-1,0,0,-1,-1,500,30\n");
        DataManager::getInstance()->resetAll();
    }

    static SmithyModel* model() { return SmithyModel::getInstance(); }

    // Declared before world, which is built from it; members are constructed in this order.
    TableFolder tables;
    SmithyTables world;
};

TEST_F(SmithyAdvanceTest, ThePreviewBuysTheMissingUnitsOfEveryColumn) {
    // The first three arguments are item id, template id and count, and the last one is the
    // strengthen level: 102 is a helmet at level 10, 200 a stack of 3 ore.
    SmithyTables::hold(
        {SmithyTables::item(102, 7002, 1, 7, 10), SmithyTables::item(200, 6001, 3), SmithyTables::item(201, 6101, 7)});
    tagJJ_Param param;
    model()->getJJParam(102, param);
    EXPECT_EQ(param.nCLId, 200110);
    EXPECT_EQ(param.strName, "Helm I");
    EXPECT_EQ(param.strDstName, "Helm I");
    EXPECT_EQ(param.nDstIcon, 911);
    // Advancing keeps the item's id and changes its template, here from 7002 to 7003.
    EXPECT_EQ(param.nDstId, 102);
    EXPECT_EQ(param.nDstTemplateId, 7003);
    EXPECT_EQ(param.nDstLevel, 8);  // ceil(0.75 x 10)
    EXPECT_EQ(param.nDstQua, 4);
    EXPECT_EQ(param.nNeedLevel, 20);
    EXPECT_EQ(param.nCostCoin, 500);
    EXPECT_FALSE(param.bMax);
    // The ore keeps its first pair; 2 x 10 for the first column, 1 x 7 for the third.
    EXPECT_EQ(param.mapMaterial, (std::map<int, std::vector<int>>{{6001, {3, 5}}, {6101, {7, 2}}}));
    // Both ore columns are measured against the same 3 held units, with nothing set aside for the
    // first: 5 - 3 = 2 missing and 4 - 3 = 1 missing. The oats, 7 held for 2 needed, add no gold.
    EXPECT_EQ(param.nGold, 27);
    // HP: 50 + 9 x 5 now, 80 + 7 x 5 after.
    ASSERT_EQ(param.vecAttr.size(), 1u);
    // Level 1 has the bare base value, so level 10 adds nine steps of 5 and level 8 adds seven.
    // dAdd is the difference, 115 - 95 = 20.
    EXPECT_DOUBLE_EQ(param.vecAttr[0].dValue, 95);
    EXPECT_DOUBLE_EQ(param.vecAttr[0].dAdd, 20);
    EXPECT_EQ(model()->calcJJLevel(102), 8);
}

TEST_F(SmithyAdvanceTest, AWarHorseOrBookPaysInScoresAndAnEmptyGoldCellCostsNothing) {
    struct Case {
        const char* what;
        int item;
        int trials, pvp, gold;
    };
    const Case cases[] = {
        {"war-horse, empty gold cell", 103, 400, 0, 0},
        {"war-book", 104, 0, 500, 30},
    };
    SmithyTables::hold({SmithyTables::item(103, 7101, 1, 7, 3), SmithyTables::item(104, 7201, 1, 7, 3),
                        SmithyTables::item(200, 6001, 1)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagJJ_Param param;
        model()->getJJParam(c.item, param);
        // The war-book's row does name ore, 5 needed at 10 gold with 1 held, yet no material is
        // listed and the 4 missing units do not add their 40 gold.
        EXPECT_TRUE(param.mapMaterial.empty());
        // A score the row marks with -1 is given as 0, as for the horse's pvp and the book's
        // trials.
        EXPECT_EQ(param.nTrials, c.trials);
        EXPECT_EQ(param.nPvp, c.pvp);
        EXPECT_EQ(param.nGold, c.gold);
    }
}

TEST_F(SmithyAdvanceTest, AWarHorseAdvancesOnTheTrialScoreAndAWarBookOnTheArenaScore) {
    struct Case {
        const char* what;
        int item;
        int trials, score;
        int jj;
    };
    // Reaching the score exactly is enough, 400 or 500, and one point less gives -6. A surplus of
    // the other score does not make up for it.
    const Case cases[] = {
        {"war-horse at its trial score", 103, 400, 0, 0},
        {"war-horse short, whatever the arena", 103, 399, 1000, -6},
        {"war-book at its arena score", 104, 0, 500, 0},
        {"war-book short, whatever the trial", 104, 1000, 499, -6},
    };
    SmithyTables::hold({SmithyTables::item(103, 7101, 1, 7, 10), SmithyTables::item(104, 7201, 1, 7, 10)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both scores are set for each row, so none is left over from the row before.
        MainModel::getInstance()->getMainParam()->trials = c.trials;
        MainModel::getInstance()->getMainParam()->score = c.score;
        EXPECT_EQ(model()->isEquJJValid(c.item), c.jj);
    }
}

TEST_F(SmithyAdvanceTest, WithoutAnAdvanceRowOrItemThePreviewStaysPut) {
    SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 10)});
    tagJJ_Param top;
    model()->getJJParam(100, top);
    EXPECT_TRUE(top.bMax);
    EXPECT_EQ(top.nDstTemplateId, 7001);
    EXPECT_EQ(top.nDstLevel, 10);
    EXPECT_EQ(top.nDstQua, 3);
    // An empty list would let the loop below pass without checking a line.
    ASSERT_FALSE(top.vecAttr.empty());
    for (const tagAttrParam& line : top.vecAttr) EXPECT_DOUBLE_EQ(line.dAdd, 0);
    // An item nobody holds leaves the record as cleared.
    tagJJ_Param none;
    model()->getJJParam(999, none);
    EXPECT_EQ(none.nId, -1);
    EXPECT_EQ(none.nDstTemplateId, -1);
    EXPECT_TRUE(none.vecAttr.empty());
}

// Barrier 101001 shows the ore twice, 101002 the oats; only 101001's record may be won.
class SmithySourcesTest : public SmithyAdvanceTest {
protected:
    SmithySourcesTest() {
        tables.writePackageTable(DATA_BARRIER, "id,name,rewardShow\n101001,Pass,6001|6001\n101002,Ford,6101\n");
        tables.writePackageTable(DATA_CHAPTER, "id,raids\n10001,101001|101002\n");
        // The base constructor has already reset the DataManager, but before these two tables were
        // written, so it is reset again.
        DataManager::getInstance()->resetAll();
    }
    // The fight record lives in a singleton that outlasts the fixture; destroying it keeps one
    // test's stars out of the next.
    ~SmithySourcesTest() override { ChapterModel::destroyInstance(); }

    static void record(int barrierId, int stars) {
        tagFightRecordChapterStory story;
        tagFightRecordBarrier barrier;
        barrier.nBarrierId = barrierId;
        barrier.nStar = stars;
        story.mapPrevBarrier[10001][barrierId] = barrier;
        ChapterModel::getInstance()->updateFightRecord(story);
    }
};

TEST_F(SmithySourcesTest, ABarrierIsListedOnceAndPassedOnlyWithStars) {
    EXPECT_EQ(model()->getBarrierListByTemplateId(6001), (std::vector<int>{101001}));
    EXPECT_TRUE(model()->getBarrierListByTemplateId(7001).empty());
    EXPECT_FALSE(model()->isBarrierPassedWithTemplateId(6001));
    // A record with zero stars exists but does not count as a pass.
    record(101001, 0);
    EXPECT_FALSE(model()->isBarrierPassedWithTemplateId(6001));
    record(101001, 2);
    EXPECT_TRUE(model()->isBarrierPassedWithTemplateId(6001));
    EXPECT_FALSE(model()->isBarrierPassedWithTemplateId(6101));
    // A template that no barrier shows is never passed, rather than passed for lack of a barrier.
    EXPECT_FALSE(model()->isBarrierPassedWithTemplateId(7001));
}

}  // namespace
