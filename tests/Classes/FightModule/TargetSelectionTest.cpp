/*
 * Checks which positions each range type selects on a grid of three columns, where position % 3 is
 * the column and position / 3 the row. SetUp builds one attacker and one active skill; a test then
 * places enemies and calls select(), which passes a range type straight to onTargetSelect and
 * returns the list. Order in the list matters as much as content, since the expectations compare
 * whole vectors.
 */
#include "BattleFixture.h"

#include "FightModule/ActiveSkill.h"

namespace {

// An active skill of the attacker at position 1 (column 1) aimed at a grid of enemies.
class TargetSelectionTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        tables.skill(1, {{"sklTyp", "2"}});
        writeTables();
        attacker = hero(1);
        skill = ActiveSkill::create(1);
        // Selection depends on the attacker: its column decides the single target, and range 11
        // returns its own position.
        skill->setAttacker(attacker);
    }
    void enemies(std::initializer_list<std::pair<int, Json::Value>> list) {
        for (const auto& entry : list) monster(entry.first, entry.second);
    }
    std::vector<int> select(int rangeType, FightSide side = kEnemySide) {
        std::vector<int> targets{-7};  // whatever the list held goes
        skill->onTargetSelect(side, rangeType, targets);
        return targets;
    }

    Fighter* attacker = nullptr;
    ActiveSkill* skill = nullptr;
};

// Builds only the cells that selection looks at. Current hit points of 0 make a dead enemy, and
// maxHp matters to the ranges that compare shares instead of amounts.
Json::Value enemy(int hp, int job = 1, int sex = 0, int maxHp = 1000) {
    return cells({{"curHp", hp}, {"hp", maxHp}, {"jobTyp", job}, {"sexTyp", sex}});
}

}  // namespace

TEST_F(TargetSelectionTest, EveryRangeTypeOnOneGrid) {
    // Row 0 empty; row 1: 3 and 5; row 2: 6, 7, 8; 4 is dead.
    enemies({{3, enemy(500, 4, 1)},
             {4, enemy(0)},
             {5, enemy(200, 2, 0, 400)},
             {6, enemy(900, 3, 1)},
             {7, enemy(200, 1, 0)},
             {8, enemy(950, 4, 0, 2000)}});
    struct Case {
        int range;
        std::vector<int> targets;
    };
    // Ranges 7, 15 and 17 take the one, two or three lowest amounts: 200 at 5, 200 at 7, 500 at 3.
    // Ranges 14, 16 and 18 go by share of the maximum: 7 has 200/1000 = 0.2, 8 has 950/2000 =
    // 0.475, and 3 has 0.5, which ties with 5 and comes earlier. Ranges 19 to 22 filter by job, 23
    // and 24 by sex.
    const Case cases[] = {
        {0, {3}},  // own column 1 empty in row 1: the lowest living column of that row
        {5, {3, 5}},  {12, {3, 5}},    {13, {6, 7, 8}}, {6, {3, 6}},          {7, {5}},
        {15, {5, 7}}, {17, {5, 7, 3}}, {8, {8}},        {9, {3, 5, 6, 7, 8}}, {10, {}},
        {11, {1}},    {14, {7}},       {16, {7, 8}},    {18, {7, 8, 3}},      {19, {3, 8}},
        {20, {5}},    {21, {7}},       {22, {6}},       {23, {5, 7, 8}},      {24, {3, 6}},
        {25, {}},     {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        EXPECT_EQ(select(c.range), c.targets);
    }
}

TEST_F(TargetSelectionTest, SingleTakesTheOwnColumnFirst) {
    Fighter* right = hero(2);
    skill->setAttacker(right);
    enemies({{3, enemy(100)}, {5, enemy(100)}});
    EXPECT_EQ(select(0), std::vector<int>{5});
    // Once the enemy in the attacker's own column 2 is dead, the choice falls back to the lowest
    // living column of the row.
    model()->getMonsterByIndex(5)->onHarm(-1000);
    EXPECT_EQ(select(0), std::vector<int>{3});
    EXPECT_EQ(select(6), std::vector<int>{3});  // the column of that choice
}

TEST_F(TargetSelectionTest, RandomDrawsOnlyWhenItMustChoose) {
    enemies({{2, enemy(100)}, {6, enemy(100)}});
    EXPECT_EQ(select(3), (std::vector<int>{2, 6}));  // no draw
    // A third enemy makes range 2 choose two out of three. The candidates stand in position order
    // 2, 4, 6, although 4 joined last.
    monster(4, enemy(100));
    draws.add({5, 2});  // 5 % 3 = 2 -> 6; then 2 % 2 = 0 -> 2
    EXPECT_EQ(select(2), (std::vector<int>{6, 2}));
    EXPECT_EQ(draws.left(), 0u);
}

// A later fighter replaces the choice only with a strictly better value: 2 equals 7 at 300 and 5
// equals 4 at 800, so the first one added stays.
TEST_F(TargetSelectionTest, TiesKeepTheEarlierFighter) {
    // List order differs from position order: 7 is added before 2.
    enemies({{7, enemy(300)}, {2, enemy(300)}, {4, enemy(800)}, {5, enemy(800)}});
    EXPECT_EQ(select(7), std::vector<int>{7});
    EXPECT_EQ(select(8), std::vector<int>{4});
}

TEST_F(TargetSelectionTest, EmptySidesAndFilters) {
    const int ranges[] = {0, 1, 5, 6, 7, 8, 9, 14, 19};
    for (const int range : ranges) EXPECT_TRUE(select(range).empty()) << range;
    // The side is no longer empty, but its one enemy has job 1 and range 19 looks for job 4.
    monster(0, enemy(100, 1));
    EXPECT_TRUE(select(19).empty());
}
