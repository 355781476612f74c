/*
 * Checks how HeroRelationModel turns a hero's template id, the owned heroes and the worn equipment
 * into relation ids and display records. The usual path is to write the relation rows, fill the
 * hero store, call initData and read the outcome through ids() or records(); the fated relations,
 * seen from the partner's side, go through getFatedHeroId instead. The model is a singleton that
 * keeps its result between calls, so the filling call has to come before the getters.
 */
#include "Classes/HeroModule/HeroWorld.h"
#include "HeroRelation/HeroRelationModel.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hero 3001 with the partners 3002, 3003 and 3004 and the thresholds 1|3|5|7; 3002 lists
// 3001 as its second partner. Relation rows for the ids a test reaches.
class HeroRelationModelTest : public HeroWorld {
protected:
    static constexpr int kHero = 3001;

    HeroRelationModelTest() {
        // Replaces the character table of the base fixture, so heroes such as 2001 have no row
        // here. 3009 lists four partners, one more than the model keeps.
        tables.writePackageTable(DATA_CHARACTER,
                                 "id,name,sexTyp,fateHero2,fateHero\n"
                                 "1001,Lord,0,-1,-1\n3001,Wei,0,3002|3003|3004,3002\n"
                                 "3002,Shu,0,3005|3001,-1\n3003,Wu,0,-1,-1\n3004,Jin,0,-1,-1\n"
                                 "3009,Many,0,3002|3003|3004|3001,-1\n");
        tables.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10138,1|3|5|7\n");
        tables.writePackageTable(DATA_COMMON_TEXT, "id,context\n10008,HP\n10009,Attack\n10244,Defence\n");
    }
    // Runs before the base destructor drops the hero and item stores, so the relation model goes
    // first.
    ~HeroRelationModelTest() override { HeroRelationModel::destroyInstance(); }

    // A relation id is the hero's template id, one digit of type and two digits of tier: 3001205
    // is hero 3001, type 2, tier 5. The level column is the tier's place among the thresholds, so
    // 5 in 1|3|5|7 is level 3. Types 1 to 3 are the partners in list order, 4 the mount, 5 the
    // book and 6 the weapon. weaponRow is read here, so a test has to set it before this call.
    void writeRelations() const {
        tables.writePackageTable(DATA_HERO_RELATION,
                                 "id,type,level,fateHero,hero,dec,dec2,nextDec,name,value,skill,hpCoe,atkCoe,pddCoe\n"
                                 "3001101,1,1,3002,3001,d1,e1,n1,Brothers,0,-1,0.1,0,0\n"
                                 "3001205,2,3,3003,3001,d2,e2,n2,Oath,0,a|b|c,0,0.05,0.03\n"
                                 "3001207,2,4,3003,3001,d2,e2,n2,Oath,0,-1,0,0,0.125\n"
                                 "3001301,3,1,3004,3001,d3,e3,n3,Rivals,0,only,0,0,0\n"
                                 "3001401,4,1,0,3001,d4,e4,n4,Steed,0,-1,0.2,0,0\n"
                                 "3001501,5,1,0,3001,d5,e5,n5,Tome,0,-1,0.2,0,0\n"
                                 "3002205,2,3,3001,3001,f1,f2,f3,Fated,0,-1,0,0.1,0\n" +
                                     weaponRow);
    }
    void own(std::initializer_list<Json::Value> heroes) const { store()->initData(list(heroes)); }
    static std::vector<int> ids() {
        std::vector<int> out;
        HeroRelationModel::getInstance()->getRelationIDList(out);
        return out;
    }
    static std::vector<fateAttri> records() {
        std::vector<fateAttri> out;
        HeroRelationModel::getInstance()->getRelationAttriList(out);
        return out;
    }

    // Whole table lines, each ending in a line break, since they are appended as they are behind
    // the fixed rows.
    std::string weaponRow;
};

TEST_F(HeroRelationModelTest, PartnerTiersFollowTheThresholds) {
    struct Case {
        int advance;
        int tier;
    };
    // The tier is the highest threshold not above the partner's advance level: 4 lies between 3
    // and 5 and gives 3, while 9 stays at 7. Level 0 is under the first threshold and still gives
    // 1.
    const Case cases[] = {{5, 5}, {2, 1}, {0, 1}, {4, 3}, {9, 7}, {7, 7}};
    writeRelations();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.advance);
        own({mainHero(1, 30), hero(2, 3001), hero(3, 3003, 10, 3, c.advance)});
        HeroRelationModel::getInstance()->initData(kHero);
        // Only partner 3003 is owned, so only the second id moves with the case; partners not
        // owned and the equipment keep tier 1.
        EXPECT_EQ(ids(), (std::vector<int>{3001101, 3001200 + c.tier, 3001301, 3001401, 3001501}));
    }
}

// 3001 has no weapon row, 3003 one whose value is -1, 3004 one of value 2.
TEST_F(HeroRelationModelTest, TheWeaponSlotNeedsARowWhoseValueIsNotMinusOne) {
    struct Case {
        int hero;
        size_t count;
    };
    // 3001 has three partners plus mount and book, five ids. 3003 and 3004 have no partners, so
    // they start from two, and only the row with value 2 adds a third. No hero is put in the
    // store, so the id list does not depend on owning one.
    const Case cases[] = {{3001, 5}, {3003, 2}, {3004, 3}};
    weaponRow = "3003601,6,1,0,3003,d,e,n,Blade,-1,x|y,0,0.1,0\n3004601,6,1,0,3004,d,e,n,Blade,2,x|y,0,0.1,0\n";
    writeRelations();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero);
        HeroRelationModel::getInstance()->initData(c.hero);
        EXPECT_EQ(ids().size(), c.count);
    }
}

TEST_F(HeroRelationModelTest, RecordsOfAnOwnedHero) {
    writeRelations();
    own({mainHero(1, 30), hero(2, 3001), hero(3, 3003, 10, 3, 5)});
    HeroRelationModel::getInstance()->initData(kHero);
    const std::vector<fateAttri> all = records();
    ASSERT_EQ(all.size(), 5u);
    // Partner not owned: inactive, named.
    EXPECT_FALSE(all[0].isActive);
    EXPECT_EQ(all[0].targetName, "Shu");
    EXPECT_EQ(all[0].attriKey, "hpCoe");
    EXPECT_EQ(all[0].attriName, "HP");
    // Owned partner: the first non-zero coefficient counts; three skill pieces.
    EXPECT_TRUE(all[1].isActive);
    // Advance level 5 picks row 3001205, level 3 of 4.
    EXPECT_FALSE(all[1].isMaxLevel);
    // The row has both 0.05 attack and 0.03 defence; attack is looked at first and wins.
    EXPECT_EQ(all[1].attriKey, "atkCoe");
    EXPECT_FLOAT_EQ(all[1].value, 0.05f);
    EXPECT_EQ(all[1].attriName, "Attack");
    // The skill column is split at the bars: a|b|c gives a and c, a single piece fills both ends,
    // and -1 gives neither.
    EXPECT_EQ(all[1].skillFirst, "a");
    EXPECT_EQ(all[1].skillLast, "c");
    EXPECT_EQ(all[0].skillFirst, "");
    EXPECT_EQ(all[2].skillFirst, "only");
    EXPECT_EQ(all[2].skillLast, "only");
    // The three coefficients of row 3001301 are 0, so the record has no attribute to name.
    EXPECT_EQ(all[2].attriKey, "");
    EXPECT_FLOAT_EQ(all[2].value, 0.0f);
    // No worn mount or book: inactive.
    EXPECT_FALSE(all[3].isActive);
    EXPECT_FALSE(all[4].isActive);
}

// The mount relation follows the worn war-horse's refine stage: its "fate" flag at refine
// level 1 or more. Rows 300150 to 300152 are the refine stages of hero 3001's mount.
TEST_F(HeroRelationModelTest, TheMountRelationFollowsTheWornHorsesRefineStage) {
    struct Case {
        const char* name;
        int worn;
        bool held;
        int refineLevel;
        bool active;
    };
    // The stage row is 300150 plus the refine level. Level 1 reads 300151, whose flag is 1; level
    // 2 reads 300152, whose flag is 0. Level 0 reads a flagged row too but fails the minimum of 1.
    const Case cases[] = {
        {"refined once, flagged", 50, true, 1, true},
        {"not refined, flagged stage", 50, true, 0, false},
        {"refined twice, stage without the flag", 50, true, 2, false},
        {"no horse worn", -1, true, 1, false},
        {"worn piece missing from the bag", 50, false, 1, false},
    };
    writeRelations();
    tables.writePackageTable(DATA_EQUIPMENT, "id,partTyp\n7101,5\n");
    tables.writePackageTable(DATA_QUENCH,
                             "id,icon,name,fate\n300150,920,Colt,1\n300151,921,Steed,1\n"
                             "300152,922,Charger,0\n");
    tables.writePackageTable(DATA_TOOL, "id,itemName,resId,itemTyp,locat,maxSta,itemQua\n7101,Horse,711,2,2,1,3\n");
    // Comes after the last table write, so that tables loaded earlier do not stay in use.
    DataManager::getInstance()->resetAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value wearer = hero(2, 3001);
        // The hero refers to the horse by its item id, 50, and not by its template id 7101; -1
        // means none is worn.
        wearer["warhorse"] = c.worn;
        own({mainHero(1, 30), wearer, hero(3, 3003, 10, 3, 5)});
        // Each case starts with a new bag; the last one sends an empty array and must not find the
        // horse of an earlier case.
        ToolModel::destroyInstance();
        Json::Value items(Json::arrayValue);
        if (c.held) {
            Json::Value horse;
            horse["id"] = 50;
            horse["templateId"] = 7101;
            horse["stack"] = 1;
            horse["warePetId"] = 2;
            horse["level"] = c.refineLevel;
            items.append(horse);
        }
        ToolModel::getInstance()->processToolJsonData(items);
        HeroRelationModel::getInstance()->initData(kHero);
        const std::vector<fateAttri> all = records();
        ASSERT_EQ(all.size(), 5u);
        EXPECT_EQ(all[3].isActive, c.active);
        // The mount relation has one level, so being active and being at the maximum coincide.
        EXPECT_EQ(all[3].isMaxLevel, c.active);
        EXPECT_FALSE(all[4].isActive) << "no book worn";
    }
    ToolModel::destroyInstance();
    // The base fixture's destructor does not cover this singleton.
    SmithyModel::destroyInstance();
}

TEST_F(HeroRelationModelTest, MaxLevelIsTheLastThresholdsLevelNumber) {
    writeRelations();
    // Advance level 9 ends at threshold 7, the fourth of four. Row 3001207 has level 4, which
    // equals the number of thresholds and so counts as the maximum.
    own({mainHero(1, 30), hero(2, 3001), hero(3, 3003, 10, 3, 9)});
    HeroRelationModel::getInstance()->initData(kHero);
    const std::vector<fateAttri> all = records();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[1].relationId, 3001207);
    EXPECT_TRUE(all[1].isMaxLevel);
    EXPECT_FLOAT_EQ(all[1].value, 0.125f);
}

TEST_F(HeroRelationModelTest, AHeroNotOwnedHasOnlyInactiveRecordsWithoutNames) {
    writeRelations();
    // Partner 3003 is owned and would activate its relation if 3001 were owned as well.
    own({mainHero(1, 30), hero(3, 3003, 10, 3, 5)});
    HeroRelationModel::getInstance()->initData(kHero);
    for (const fateAttri& one : records()) {
        SCOPED_TRACE(one.relationId);
        EXPECT_FALSE(one.isActive);
        EXPECT_FALSE(one.isMaxLevel);
        EXPECT_EQ(one.targetName, "");
    }
}

TEST_F(HeroRelationModelTest, AFourthPartnerIsDroppedAndNoThresholdsGiveTierOne) {
    // With -1 in place of the threshold list, even the advance level 9 of partner 3002 below
    // yields tier 1.
    tables.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10138,-1\n");
    writeRelations();
    own({mainHero(1, 30), hero(2, 3009), hero(3, 3002, 10, 3, 9)});
    HeroRelationModel::getInstance()->initData(3009);
    // The relation table has no rows for 3009, yet the ids come out: partner and equipment ids are
    // composed from numbers, whereas the weapon id needs its row.
    EXPECT_EQ(ids(), (std::vector<int>{3009101, 3009201, 3009301, 3009401, 3009501}));
    std::vector<fateHeroOrder> partners;
    HeroRelationModel::getInstance()->getRelationHeroId(partners);
    EXPECT_EQ(partners.size(), 3u);
}

TEST_F(HeroRelationModelTest, FatedIdsKeepTheRawAdvanceLevel) {
    writeRelations();
    own({mainHero(1, 30), hero(2, 3001, 10, 3, 5), hero(3, 3002)});
    std::vector<fateHeroOrder> fated;
    // Starts from the fateHero entry of 3001, which names 3002. That hero lists 3001 as second
    // partner, hence type 2, and 3001's own advance level 5 completes the id: 3002205.
    HeroRelationModel::getInstance()->getFatedHeroId(kHero, fated);
    std::vector<int> fatedIds;
    HeroRelationModel::getInstance()->getFatedIdList(fatedIds);
    EXPECT_EQ(fatedIds, (std::vector<int>{3002205}));
    std::vector<fateAttri> attri;
    HeroRelationModel::getInstance()->getFatedAttri(attri);
    ASSERT_EQ(attri.size(), 1u);
    EXPECT_TRUE(attri[0].isActive);
    // A fated record takes this text from the dec2 column, f2, and not from nextDec, f3.
    EXPECT_EQ(attri[0].nextDec, "f2");
}

}  // namespace
