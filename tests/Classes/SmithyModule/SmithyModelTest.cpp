/*
 * Checks the figures and refusals that the smithy's model gives for strengthening (the QH calls),
 * advancing (JJ) and refining (CL) a piece of equipment. A test puts pieces into ToolModel through
 * hold(), then asks SmithyModel, whose answer joins the piece with its wearer in HeroModel, the
 * coin in MainModel and the table rows. These models are singletons, so the fixture's world fills
 * them before a test and destroys them after it. A test that rewrites a table must also reset
 * DataManager before the new rows count. The expected numbers are worked out from the rows in
 * SmithyTables.
 */
#include "Classes/SmithyModule/SmithyWorld.h"
#include "ToolModule/tagTOOL_INFO.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

class SmithyModelTest : public ::testing::Test {
protected:
    // The world keeps a reference to the folder, so tables has to be declared before it: members
    // are built in declaration order and destroyed in reverse. The world has therefore written its
    // tables before freshEngine() runs in the body.
    SmithyModelTest() : world(tables) { support::freshEngine(); }

    static SmithyModel* model() { return SmithyModel::getInstance(); }

    TableFolder tables;
    SmithyTables world;
};

TEST_F(SmithyModelTest, TheStrengthenPreviewAddsTheRefineRowAndOneGrowthPerLevel) {
    SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 10)});
    tagQH_Param param;
    model()->getQHParam(100, param);
    // The id is built from the wearer's template, the slot and the refine level: 2001 x 100 + 3 x
    // 10 + 0 = 200130.
    EXPECT_EQ(param.nCLId, 200130);
    EXPECT_EQ(param.nIcon, 901);
    EXPECT_EQ(param.strName, "Sword I");
    EXPECT_EQ(param.nLevel, 10);
    EXPECT_EQ(param.nNextLevel, 11);
    EXPECT_EQ(param.nMaxLevel, 20);
    // The experience table's row for level 10, the level the sword has now.
    EXPECT_EQ(param.nMaxExp, 400);
    EXPECT_FALSE(param.bCanAdv);
    EXPECT_FALSE(param.bMax);
    // ((0.5 x 10) x 10 + 2 x 10) + 0.9 is charged as 70.
    EXPECT_EQ(param.nCost, 70);
    // Attack's base of -0.5 lists nothing; a growth of 0.0000005 counts as 0.
    ASSERT_EQ(param.vecAttr.size(), 3u);
    EXPECT_EQ(param.vecAttr[0].eType, SMITHY_EQU_ATTR_TYPE_HP);
    EXPECT_EQ(param.vecAttr[0].strName, "HP");
    // The sword's own row gives 100 and 10 per level, the refine row 20 and 1. Level 10 is nine
    // steps above the base: 120 + 9 x 11 = 219.
    EXPECT_DOUBLE_EQ(param.vecAttr[0].dValue, 120 + 9 * 11);
    EXPECT_DOUBLE_EQ(param.vecAttr[0].dAdd, 11);
    EXPECT_EQ(param.vecAttr[1].eType, SMITHY_EQU_ATTR_TYPE_HP_COE);
    EXPECT_FLOAT_EQ(static_cast<float>(param.vecAttr[1].dValue), 0.02f);
    EXPECT_DOUBLE_EQ(param.vecAttr[1].dAdd, 0);
    EXPECT_EQ(param.vecAttr[2].eType, SMITHY_EQU_ATTR_TYPE_CRI_PRB);
    EXPECT_EQ(param.vecAttr[2].strName, "Crit");
    EXPECT_DOUBLE_EQ(param.vecAttr[2].dValue, 0);
    // Level 1 is the two bases, whatever the growth.
    EXPECT_FLOAT_EQ(model()->calcBaseAttrValue(100, SMITHY_EQU_ATTR_TYPE_HP, 1), 120.0f);
}

// Both pieces stand at the top level of their own row, 20 for the sword and 10 for the helmet.
// What parts them is the advance table, which has a row for 7002 and none for 7001.
TEST_F(SmithyModelTest, AtTheTopLevelAPieceIsDueForAdvanceOnlyWithAnAdvanceRow) {
    SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 20), SmithyTables::item(102, 7002, 1, 7, 10)});
    tagQH_Param sword;
    model()->getQHParam(100, sword);
    // The next level stops at the top level, so the preview adds nothing.
    EXPECT_EQ(sword.nNextLevel, 20);
    EXPECT_DOUBLE_EQ(sword.vecAttr.at(0).dAdd, 0);
    EXPECT_TRUE(sword.bMax);
    EXPECT_EQ(model()->checkOpType(100), SMITHY_OP_TYPE_QH);
    tagQH_Param helmet;
    model()->getQHParam(102, helmet);
    EXPECT_FALSE(helmet.bMax);
    EXPECT_EQ(model()->checkOpType(102), SMITHY_OP_TYPE_JJ);
}

TEST_F(SmithyModelTest, TheRefinePreviewReadsTheNextRowUntilTheTopLevel) {
    SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 10, 0), SmithyTables::item(101, 7001, 1, 7, 10, 5),
                        SmithyTables::item(200, 6001, 4)});
    tagCL_Param first;
    // The last argument of item() is the refine level, so this sword reads row 200130. A material
    // maps to the amount held and the amount needed: four ore in the bag, two asked.
    model()->getCLParam(100, EQUIP_ITEM_TYPE_WEAPON, first);
    EXPECT_EQ(first.nCLId, 200130);
    EXPECT_EQ(first.nGold, 50);
    EXPECT_TRUE(first.bFate);
    EXPECT_FALSE(first.bMax);
    EXPECT_EQ(first.nDstCLId, 200131);
    EXPECT_EQ(first.strDstName, "Sword II");
    EXPECT_FALSE(first.bDstFate);
    // The first column of an id stays.
    EXPECT_EQ(first.mapMaterial, (std::map<int, std::vector<int>>{{6001, {4, 2}}}));
    EXPECT_DOUBLE_EQ(first.vecAttr.at(0).dValue, 120 + 9 * 11);
    // The next row makes it 100 + 40 and 10 + 2 per level: 140 + 9 x 12 = 248 against 219 now, a
    // gain of 29.
    EXPECT_DOUBLE_EQ(first.vecAttr.at(0).dAdd, (140 + 9 * 12) - (120 + 9 * 11));

    // Refine level 5 reads row 200135, and there is no row 200136. The target is then the row
    // itself, which leaves no gain.
    tagCL_Param top;
    model()->getCLParam(101, EQUIP_ITEM_TYPE_WEAPON, top);
    EXPECT_TRUE(top.bMax);
    EXPECT_EQ(top.nDstCLId, top.nCLId);
    EXPECT_EQ(top.strDstName, "Sword VI");
    EXPECT_EQ(top.nDstCLLevel, 5);
    EXPECT_DOUBLE_EQ(top.vecAttr.at(0).dAdd, 0);
}

TEST_F(SmithyModelTest, TheTestsAnswerTheirFirstRefusalAndTheStateAnyYes) {
    // In qh, jj and cl 0 means yes and a negative number names the refusal. The state is true as
    // soon as one of the three is 0.
    struct Case {
        const char* what;
        int coin;
        int ore;       // held
        int openHigh;  // the level that opens the war-horse and war-book
        int item;
        int qh, jj, cl;
        bool state;
    };
    // The rows differ in few inputs, so that the order of the checks shows. The sword's next level
    // costs 70, which 10 coins do not cover (-3). The helmet's advance costs 500 coins and 2 ore,
    // so it fails on coin (-3) in one row and on ore (-4) in another. The horse needs fodder
    // rather than ore to strengthen (-5), and a closed slot is reported before the lack of fodder
    // (-7).
    const Case cases[] = {
        {"strengthen for coin", 1000, 0, 10, 100, 0, -2, -3, true},
        {"short of coin and ore", 10, 0, 10, 100, -3, -2, -3, false},
        {"ore enough to refine", 10, 2, 10, 100, -3, -2, 0, true},
        {"helmet due for advance", 1000, 2, 10, 102, -8, 0, 0, true},
        {"helmet short of ore", 1000, 1, 10, 102, -8, -4, 0, true},
        {"helmet short of coin", 10, 2, 10, 102, -8, -3, 0, true},
        {"horse without oats", 1000, 0, 10, 103, -5, -2, 0, true},
        {"horse, high slots closed", 1000, 0, 99, 103, -7, -2, -4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty bag, so no stack is left over from the case before.
        ToolModel::destroyInstance();
        tables.writePackageTable(DATA_FUNCTION_LEVEL,
                                 "id,avlLv\n10011,10\n10012,10\n10039,10\n10041," + std::to_string(c.openHigh) + "\n");
        // Tables are kept once read; without the reset the level just written would not be seen.
        DataManager::getInstance()->resetAll();
        MainModel::getInstance()->getMainParam()->coin = c.coin;
        SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 10), SmithyTables::item(102, 7002, 1, 7, 10),
                            SmithyTables::item(103, 7101, 1, 7, 3), SmithyTables::item(200, 6001, c.ore)});
        EXPECT_EQ(model()->isEquQHValid(c.item), c.qh);
        EXPECT_EQ(model()->isEquJJValid(c.item), c.jj);
        EXPECT_EQ(model()->isEquCLValid(c.item), c.cl);
        EXPECT_EQ(model()->checkEquState(c.item), c.state);
    }
    // Every workshop function closed.
    world.openFunctions(99);
    // The sword is still held as in the last case, with 1000 coins and no ore. With open functions
    // that gives 0, -2 and -3, as in the first case, so a closed function is reported ahead of the
    // other reasons.
    EXPECT_EQ(model()->isEquQHValid(100), -6);
    EXPECT_EQ(model()->isEquJJValid(100), -8);
    EXPECT_EQ(model()->isEquCLValid(100), -1);
}

TEST_F(SmithyModelTest, AWarHorsesUnitsComeCheapestFirstWithoutThoseAlreadyPlaced) {
    SmithyTables::hold(
        {SmithyTables::item(103, 7101, 1, 7, 3), SmithyTables::item(300, 6101, 3), SmithyTables::item(301, 6102, 1)});
    const tagTOOL_INFO* oats = ToolModel::getInstance()->GetToolInfo(300);
    const tagTOOL_INFO* hay = ToolModel::getInstance()->GetToolInfo(301);
    using Units = std::vector<const tagTOOL_INFO*>;
    // The result has one entry per unit, so a stack of three repeats its pointer three times. Hay
    // has quality 1 and comes before oats of quality 2; the limit of 99 is more than the four
    // units there are.
    EXPECT_EQ(model()->getQHMaterial_HorseBook(103, 99, nullptr), (Units{hay, oats, oats, oats}));
    const Units placed{hay};
    // Units already placed are left out before the limit is applied: three oats remain and two are
    // returned.
    EXPECT_EQ(model()->getQHMaterial_HorseBook(103, 2, &placed), (Units{oats, oats}));
    const Units all{hay, oats, oats, oats};
    EXPECT_TRUE(model()->getQHMaterial_HorseBook(103, 2, &all).empty());
    EXPECT_EQ(model()->isEquQHValid(103), 0);
    // Not a war-horse or war-book.
    SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 10)});
    EXPECT_TRUE(model()->getQHMaterial_HorseBook(100, 99, nullptr).empty());
}

TEST_F(SmithyModelTest, TheRefineRowBelongsToTheWearer) {
    // Piece 104 has warePetId 0, which means that no hero wears it.
    SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 10, 2), SmithyTables::item(104, 7001, 1, 0)});
    // The refine level is simply the last digit here: 200130 + 2. The id is computed without
    // asking for a row, as the refine table has none for 200132.
    EXPECT_EQ(model()->calcCLId(100), 200132);
    // Nobody wears it, or nobody owns it: no row.
    EXPECT_EQ(model()->calcCLId(104), -1);
    EXPECT_EQ(model()->calcCLId(999), -1);
    EXPECT_EQ(model()->getEquType(999), 0);
    model()->setEquipChangeParam({0, 100, 7, EQUIP_ITEM_TYPE_WEAPON});
    EXPECT_EQ(model()->getEquipChangeParam().nToolId, 100);
    model()->clearEquipChangeParam();
    EXPECT_EQ(model()->getEquipChangeParam().nHeroId, 0);
}

}  // namespace

namespace {

TEST_F(SmithyModelTest, AHeroShowsAnEquipmentDotWhenAWornPieceCanBeImproved) {
    Json::Value heroes(Json::arrayValue);
    heroes.append(SmithyTables::hero(1, 1001, 30, 1));
    Json::Value wearer = SmithyTables::hero(7, 2001, 20, 2);
    // The link is set from both sides: the hero names piece 100 as his weapon, and the piece names
    // hero 7 as its wearer.
    wearer["weapon"] = 100;
    heroes.append(wearer);
    HeroModel::getInstance()->initData(heroes);
    SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 10)});
    EXPECT_TRUE(HeroModel::getInstance()->isHeroEquipAdvValid(7));
    // Strengthening was the one way open, as the sword is below its top level and no ore is held.
    // Without coin that way closes too, and the dot goes.
    MainModel::getInstance()->getMainParam()->coin = 0;
    EXPECT_FALSE(HeroModel::getInstance()->isHeroEquipAdvValid(7));
    EXPECT_FALSE(HeroModel::getInstance()->isHeroEquipAdvValid(1));
    EXPECT_FALSE(HeroModel::getInstance()->isHeroEquipAdvValid(99));
}

}  // namespace

namespace {

// Server ids and table cells are outside input: no sum may leave the integers.
TEST_F(SmithyModelTest, HostileIdsAndCoefficientsStayInRange) {
    Json::Value heroes(Json::arrayValue);
    heroes.append(SmithyTables::hero(1, 1001, 30, 1));
    // This template times 100 does not fit an int, so no refine id can be formed and calcCLId
    // answers -1.
    heroes.append(SmithyTables::hero(8, 2147483000, 20, 2));
    HeroModel::getInstance()->initData(heroes);
    tables.writePackageTable(DATA_EQUIPMENT,
                             "id,partTyp,maxLevel,quaCoe,aCoe,bCoe,iniHp,groHp\n"
                             "7001,3,2147483647,1e30,0,0,10,1\n");
    DataManager::getInstance()->resetAll();
    SmithyTables::hold({SmithyTables::item(100, 7001, 1, 8, 2147483647, 2147483647)});
    EXPECT_EQ(model()->calcCLId(100), -1);
    // A coefficient of 1e30 takes the cost far past the integers; it stops at the largest int.
    EXPECT_EQ(model()->getQH_X1_Cost(100), 2147483647);
    tagQH_Param param;
    model()->getQHParam(100, param);
    // One level above the largest int would overflow, so the next level stays where it is.
    EXPECT_EQ(param.nNextLevel, 2147483647);
    tagCL_Param refine;
    model()->getCLParam(100, EQUIP_ITEM_TYPE_WEAPON, refine);
    EXPECT_TRUE(refine.bMax);
    // The lowest int is written as a difference because 2147483648 by itself does not fit an int.
    SmithyTables::hold({SmithyTables::item(100, 7001, 1, 8, -2147483647 - 1)});
    EXPECT_FALSE(std::isnan(model()->calcBaseAttrValue(100, SMITHY_EQU_ATTR_TYPE_HP, -2147483647 - 1)));
}

}  // namespace
