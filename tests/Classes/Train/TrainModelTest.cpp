/*
 * Tests how the drill model reads its tables and an already parsed server state, with no
 * connection or screen involved. The fixture sets up the tables and the owned heroes first,
 * because unlocking depends on the hero's stars as well as on the reply. Child drills are reached
 * through ids that pack hero, slot, base and level into one 64-bit number, and much here checks
 * that packing and its lookups, missing rows included.
 */
#include "Classes/Train/TrainWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The drill tables and the drill state, without the server: the state comes straight from
// a reply's "data". The player owns the main hero 1001 (level 10, 2 stars).
class TrainModelTest : public ::testing::Test {
protected:
    TrainModelTest() : heroes(folder), data(folder) {
        HeroData::store()->initData(HeroData::list({HeroData::mainHero(1, 10, 2)}));
    }

    static TrainModel* store() { return TrainData::store(); }

    TableFolder folder;
    HeroData heroes;
    TrainData data;
};

std::vector<std::string> keysOf(const std::vector<train_attriValue>& list) {
    std::vector<std::string> out;
    // to_string prints six decimals, so 45 becomes 45.000000. The % just marks isPrb; the value is
    // not multiplied, so 0.012 stays 0.012000%.
    for (const train_attriValue& a : list) out.push_back(a.key + "=" + std::to_string(a.value) + (a.isPrb ? "%" : ""));
    return out;
}

TEST_F(TrainModelTest, BaseRowsReadTheirCellsAndNonZeroAttributes) {
    struct Case {
        int id;
        int toolA, numA, toolB, numB;
        std::vector<std::string> attributes;
    };
    const Case cases[] = {
        {11, 0, 0, 5, 5, {"hp=45.000000", "hpPrb=0.012000%"}},
        {12, 3, 9, 0, 0, {}},                 // all zero; "3;4;9" is id 3, amount 9
        {13, 0, 0, 0, 0, {"atk=-1.000000"}},  // an empty cell reads as -1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const train_baseParam* row = store()->getSingleBaseById(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ((std::vector<int>{row->itemA.toolId, row->itemA.toolNum, row->itemB.toolId, row->itemB.toolNum}),
                  (std::vector<int>{c.toolA, c.numA, c.toolB, c.numB}));
        EXPECT_EQ(keysOf(row->attriList), c.attributes);
    }
    const train_baseParam* iron = store()->getSingleBaseById(11);
    EXPECT_EQ(iron->attriList.at(0).name, "血量上限");
    // Both costs fit level * (level + 10): 1 * 11 and 3 * 13.
    EXPECT_EQ(TrainModel::baseDrillCoin(*iron, 1), 11);
    EXPECT_EQ(TrainModel::baseDrillCoin(*iron, 3), 39);
    EXPECT_EQ(store()->getSingleBaseById(15)->name, "First") << "a duplicated id is the first row";
    EXPECT_EQ(store()->getSingleChildById(100121307)->coin, 70);
    EXPECT_EQ(store()->getSingleBaseById(99), nullptr);
    EXPECT_EQ(store()->getBaseDrillList().size(), 6u);
    EXPECT_EQ(store()->getChildDrillList().size(), 5u);
}

TEST_F(TrainModelTest, ChildIdsFollowTheSchemeInSixtyFourBits) {
    // The id is hero * 100000 + slot * 10000 + base * 100 + level, so base and level have two
    // digits each.
    EXPECT_EQ(TrainModel::childRowId(1001, 2, 3, 7), 1001LL * 100000 + 20307);
    // Hero 30000 gives an id above 2147483647, the largest signed 32-bit value.
    EXPECT_EQ(TrainModel::childRowId(TrainData::kBigHero, 1, 11, 1), 3000011101LL);
    const train_childParam* far = store()->getSingleChildById(3000011101LL);
    ASSERT_NE(far, nullptr) << "an id beyond 32 bits is kept whole";
    EXPECT_EQ(far->heroId, TrainData::kBigHero);
    EXPECT_EQ(store()->getSingleBaseByChildId(3000011101LL)->id, 11);
    // The base comes from the child's table row, not from the digits of the id: these still spell
    // base 11, but level 2 has no row.
    EXPECT_EQ(store()->getSingleBaseByChildId(3000011102LL), nullptr);
}

TEST_F(TrainModelTest, OneDrillOfAReply) {
    struct Case {
        const char* name;
        Json::Value drill;
        int hero;
        int lv;
        long long child1, child2;
        bool unlocked, max;
        int stars = 2;  // of the main hero
    };
    Json::Value bare;
    bare["id"] = 13;
    const long long h = 1001LL * 100000;
    // A level of 0 or a missing one counts as 1. Drill 12 stays locked at 2 stars and opens at 9.
    // For hero 2001, who is not owned, and for base 77, which the table lacks, the level and child
    // ids are still worked out, but the drill is neither unlocked nor at its maximum, even at 9
    // where 4 is enough for drill 13 of hero 1001.
    const Case cases[] = {
        {"zero levels", TrainData::drill(13, 0, 0, 0), 1001, 1, h + 1301 + 10000, h + 1301 + 20000, true, false},
        {"no levels", bare, 1001, 1, h + 11301, h + 21301, true, false},
        {"slot 2 at 7", TrainData::drill(13, 4, 1, 7), 1001, 4, h + 11301, h + 21307, true, true},
        {"above the stars", TrainData::drill(12, 2, 1, 1), 1001, 2, h + 11201, h + 21201, false, false},
        {"at the stars", TrainData::drill(12, 2, 1, 1), 1001, 2, h + 11201, h + 21201, true, false, 9},
        {"not owned", TrainData::drill(13, 9, 1, 1), 2001, 9, 2001LL * 100000 + 11301, 2001LL * 100000 + 21301, false,
         false},
        {"no base row", TrainData::drill(77, 9, 1, 1), 1001, 9, h + 17701, h + 27701, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // parseSingleDrill takes the stars from the hero store, so the owned hero is set anew for
        // each case.
        HeroData::store()->initData(HeroData::list({HeroData::mainHero(1, 10, c.stars)}));
        drillInfo out;
        store()->parseSingleDrill(c.drill, c.hero, out);
        EXPECT_EQ(out.lv, c.lv);
        EXPECT_EQ(out.childId1, c.child1);
        EXPECT_EQ(out.childId2, c.child2);
        EXPECT_EQ(out.isUnlock, c.unlocked);
        EXPECT_EQ(out.isMax, c.max);
    }
}

TEST_F(TrainModelTest, TheStateSortsDrillsAndLooksThemUp) {
    Json::Value data;
    // 77 stays in the sorted list even though the lookup by id further down gives null for it.
    data["info"].append(TrainData::heroEntry(
        1001, {TrainData::drill(15, 1, 1, 1), TrainData::drill(11, 1, 1, 1), TrainData::drill(14, 1, 1, 1),
               TrainData::drill(12, 1, 1, 1), TrainData::drill(77, 1, 1, 1)}));
    store()->updateMainDataFromSvr(data);
    const heroDrillData* hero = store()->getBaseDataList(1001);
    ASSERT_NE(hero, nullptr);
    std::vector<int> ids;
    for (const drillInfo& d : hero->drillList) ids.push_back(d.id);
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 14, 15, 77}));
    EXPECT_NE(store()->getSingleBaseParamById(1001, 14), nullptr);
    EXPECT_EQ(store()->getSingleBaseParamById(1001, 77), nullptr) << "the table lacks base drill 77";
    EXPECT_EQ(store()->getSingleBaseParamById(1001, 13), nullptr);
    // The child id belongs to hero 30000, but its row names base 11, which is then looked up among
    // the drills of hero 1001.
    EXPECT_EQ(store()->getSingleBaseParamByChildId(1001, 3000011101LL)->id, 11);

    // A state without "info" empties the list instead of leaving the old heroes in place.
    store()->updateMainDataFromSvr(Json::Value(Json::objectValue));
    EXPECT_TRUE(store()->getHeroDrillList().empty());
    EXPECT_EQ(store()->getBaseDataList(1001), nullptr);
    EXPECT_EQ(store()->getSingleBaseParamById(1001, 11), nullptr);
}

}  // namespace
