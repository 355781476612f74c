/*
 * Checks the rules the fight model applies across both sides: who moves first, when assists enter,
 * how buffs tick at a round and how damage totals are summed. Fighters are placed directly in the
 * model and given buffs or HP, then one model call is made and its output read. The round tests
 * keep the order of a fight, ticking the buffs before lowering their rounds.
 */
#include "BattleFixture.h"

#include <limits>

#include "FightModule/AbstractBuff.h"

namespace {

class FightModelTest : public BattleTest {
protected:
    void give(Fighter* fighter, int buffId) { AbstractBuff::create(buffId)->addToTarget(fighter); }
};

}  // namespace

TEST_F(FightModelTest, TheFirstMoveTieGoesToMySide) {
    struct Case {
        int mine, enemy;
        bool myFirst;
    };
    const Case cases[] = {{5, 5, true}, {6, 5, true}, {4, 5, false}};
    for (const Case& c : cases) {
        model()->setMyFirstValue(c.mine);
        model()->setEnemyFirstValue(c.enemy);
        EXPECT_EQ(model()->isMySideFirst(), c.myFirst) << c.mine << " " << c.enemy;
    }
}

TEST_F(FightModelTest, AssistsEnterAtTheirRoundWhereNobodyStands) {
    monster(2)->onHarm(-5000);  // dead, yet its position stays taken
    // One assist wants the dead monster's position and one a free position, so the two differ only
    // in that.
    for (const int pos : {2, 5}) {
        Fighter* assist = Fighter::create();
        assist->setSide(kEnemySide);
        assist->setIndex(pos);
        model()->addAssist(assist);
    }
    model()->setAssistSide(kEnemySide);
    model()->setAssistEnterRound(3);

    std::vector<AssistFighterInfo> entered;
    // Before the entry round nothing moves and both assists keep waiting.
    model()->addAssistFighter(2, entered);
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(model()->getAssistList().size(), 2u);

    // At the entry round the assist for position 5 enters. The one for position 2 is dropped, not
    // kept for later, so the waiting list ends up empty.
    model()->addAssistFighter(3, entered);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].side, kEnemySide);
    EXPECT_EQ(entered[0].index, 5);
    EXPECT_NE(model()->getFighter(kEnemySide, 5), nullptr);
    EXPECT_TRUE(model()->getAssistList().empty());
}

TEST_F(FightModelTest, RoundTicks) {
    // Type 11 is a poison of 100, type 12 a cure of 300 and type 13 a bleed of 50, each ticking by
    // its factorB.
    tables.buff(11, {{"bufTyp", "11"}, {"factorB", "-100"}})
        .buff(12, {{"bufTyp", "12"}, {"factorB", "300"}})
        .buff(13, {{"bufTyp", "13"}, {"factorB", "-50"}});
    writeTables();
    // The cure is given first, yet only the bleed counts: 500 - 50 = 450.
    Fighter* bleeding = hero(0, cells({{"curHp", 500}}));
    give(bleeding, 12);
    give(bleeding, 13);
    // Without a bleed both values apply, the cure first: 500 + 300 - 100 = 700.
    Fighter* cured = hero(1, cells({{"curHp", 500}}));
    give(cured, 12);
    give(cured, 11);
    // The poison is given before the bleed, but the bleed ticks first. Its 50 is more than the 40
    // HP left, so the HP stops at 0 and the poison has nobody to tick on.
    Fighter* dying = monster(0, cells({{"curHp", 40}}));
    give(dying, 11);
    give(dying, 13);
    monster(1, cells({{"curHp", 0}}));

    RoundParam round;
    model()->onBuffRoundTick(round);
    // The bleed stops the cure; each value moves the HP once by what is recorded.
    ASSERT_EQ(round.myHarms.at(0).size(), 1u);
    EXPECT_EQ(round.myHarms.at(0)[0].harmType, HarmParam::BLEED);
    EXPECT_EQ(bleeding->getCurrHP(), 450);
    ASSERT_EQ(round.myHarms.at(1).size(), 2u);
    EXPECT_EQ(round.myHarms.at(1)[0].harmType, HarmParam::CURE);
    EXPECT_EQ(round.myHarms.at(1)[1].harmType, HarmParam::POISON);
    EXPECT_EQ(cured->getCurrHP(), 700);
    // Killed by its bleed: its entry stays, the poison after it does not tick.
    ASSERT_EQ(round.enemyHarms.at(0).size(), 1u);
    EXPECT_EQ(round.enemyHarms.at(0)[0].harmType, HarmParam::BLEED);
    EXPECT_EQ(dying->getCurrHP(), 0);
    EXPECT_EQ(round.enemyHarms.count(1), 0u);  // dead before the tick

    model()->decreaseAllBuffRound(round);
    EXPECT_EQ(bleeding->getVecBuff().size(), 2u);  // the skipped cure still loses its round
    // The monster that was dead from the start has no harm entry, but it still gets an entry when
    // the rounds are lowered.
    EXPECT_EQ(round.enemyBuffUpdates.count(1), 1u);
}

TEST_F(FightModelTest, TotalsSumInSixtyFourBitsAndStayInRange) {
    // With no monsters the total HP is 0, and the percent has to be 0 rather than the result of a
    // division by zero.
    EXPECT_EQ(model()->getCompletionPercent(), 0.0f);
    EXPECT_EQ(model()->getBossDamage(), 0);

    const int64_t big = 3000000000LL;
    // Two bosses of 3000000000 HP lose everything. The sum of 6000000000 needs 64 bits, and the
    // damage totals are then cut to the largest int, while the total maximum is returned in full.
    for (const int pos : {0, 4}) {
        Fighter* boss = monster(pos, cells({{"hp", Json::Int64(big)}, {"curHp", Json::Int64(big)}}));
        boss->setCurrHP(0);
    }
    EXPECT_EQ(model()->getTotalDamage(), std::numeric_limits<int>::max());
    EXPECT_EQ(model()->getBossDamage(), std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(model()->getCompletionPercent(), 100.0f);
    EXPECT_EQ(model()->getTotalMaxHp(kEnemySide), 2 * big);

    // With more HP than at the start the damage done could come out negative, so only the bounds
    // of the percent are checked.
    model()->getMonsterByIndex(0)->setCurrHP(2 * big);  // more than it began with
    const float percent = model()->getCompletionPercent();
    EXPECT_GE(percent, 0.0f);
    EXPECT_LE(percent, 100.0f);
}

// The settlement shows the percent in single precision: 16077 of 27900 is 57.6236534,
// where double precision would round to 57.6236572.
TEST_F(FightModelTest, CompletionPercentIsSinglePrecision) {
    // The two monsters lose 13000 and 3077 HP, together 16077 of 27900.
    monster(0, cells({{"hp", 20000}, {"curHp", 20000}}))->setCurrHP(7000);
    monster(4, cells({{"hp", 7900}, {"curHp", 7900}}))->setCurrHP(4823);
    // Compared exactly on purpose. The two roundings are neighbouring floats, and EXPECT_FLOAT_EQ
    // accepts a few steps of difference, so it would let either pass.
    EXPECT_EQ(model()->getCompletionPercent(), 57.6236534f);
}
