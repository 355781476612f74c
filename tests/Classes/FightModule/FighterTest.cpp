/*
 * Checks how a single fighter changes under damage, healing, buffs, transformation and skill
 * replacement, without running a fight. The fixture writes buff, skill and monster rows and then
 * builds one hero that refers to them; give() attaches a buff by its id. The tests call the
 * fighter directly and read its values back.
 */
#include "BattleFixture.h"

#include "FightModule/AbstractBuff.h"
#include "FightModule/NormalSkill.h"
#include "FightModule/TriggerSkill.h"

namespace {

class FighterTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        tables.buff(1, {{"bufTyp", "5"}, {"quoTarTyp", "2"}, {"factorB", "-5000"}})
            .buff(2, {{"bufTyp", "6"}, {"quoTarTyp", "2"}, {"factorB", "-5000"}})
            .buff(3, {{"bufTyp", "10"}, {"quoValType", "6"}, {"factorA", "0.5"}})
            .buff(4, {{"bufTyp", "10"}, {"quoValType", "6"}, {"factorA", "0.1"}})
            .buff(5, {{"rnd", "1"}})
            .skill(10)
            .skill(11, {{"cmb", "4"}})
            .skill(12, {{"sklTyp", "5"}, {"triTyp", "3"}})
            .monster(900, {{"tagTyp", "2"},
                           {"atk", "777"},
                           {"hp", "5000000000"},
                           {"criPrb", "0.25"},
                           {"atkID", "11"},
                           {"p3_sklID", "12"}});
        writeTables();
        // Nonzero damCoe and damRes make it visible that a transformation resets them to 0.
        fighter = hero(0, cells({{"atkID", 10}, {"damCoe", 0.5}, {"damRes", 0.4}}));
    }
    void give(int buffId) { AbstractBuff::create(buffId)->addToTarget(fighter); }

    Fighter* fighter = nullptr;
};

}  // namespace

TEST_F(FighterTest, HarmClampsAndDeathTakesTheBuffs) {
    give(5);
    fighter->onHarm(-250);
    EXPECT_EQ(fighter->getCurrHP(), 750);
    fighter->onHarm(99999);
    // Positive amounts heal, but not past the maximum of 1000.
    EXPECT_EQ(fighter->getCurrHP(), 1000);
    fighter->onHarm(-5000);
    EXPECT_EQ(fighter->getCurrHP(), 0);
    EXPECT_FALSE(fighter->isAlive());
    // Buff 5 still had its round left, so death and not expiry removed it.
    EXPECT_TRUE(fighter->getVecBuff().empty());
}

TEST_F(FighterTest, FinalAttackHasAFloorAndDefenceHasNone) {
    give(1);
    give(2);
    // Taking 5000 from an attack of 100 would give -4900, but the result stops at 1, while defence
    // may go below zero.
    EXPECT_FLOAT_EQ(fighter->getFinalAtk(), 1.0f);
    EXPECT_FLOAT_EQ(fighter->getFinalPDef(), -5000.0f);
}

TEST_F(FighterTest, PercentOfNoMaximumIsZero) {
    const int64_t maxima[] = {0, -10};
    for (const int64_t maxHP : maxima) {
        fighter->setMaxHP(maxHP);
        EXPECT_EQ(fighter->getPercentHP(), 0.0f);
    }
    fighter->setMaxHP(4000);
    // The current 1000 hit points are a quarter of 4000.
    EXPECT_FLOAT_EQ(fighter->getPercentHP(), 25.0f);
}

TEST_F(FighterTest, LifeDrainAsksTheFirstDrainBuffOnly) {
    fighter->setCurrHP(100);
    EXPECT_EQ(fighter->onBlood(-500), -1);
    EXPECT_EQ(fighter->getCurrHP(), 100);
    give(3);
    give(4);
    // Buff 3 returns half of 500, which is 250. Adding buff 4 at 0.1 would have given 300, so the
    // second drain buff has no say.
    EXPECT_EQ(fighter->onBlood(-500), 250);
    EXPECT_EQ(fighter->getCurrHP(), 350);
}

TEST_F(FighterTest, ExpiryReportsUnderTheIndexEvenWhenNothingExpired) {
    std::map<int, BuffUpdateParam> updates;
    fighter->decreaseBuffRound(updates);
    // Reading updates[0] would insert a missing entry, so its presence is asserted first.
    ASSERT_EQ(updates.count(0), 1u);
    EXPECT_TRUE(updates[0].removed.empty());

    give(5);
    std::map<int, BuffUpdateParam> later;
    fighter->decreaseBuffRound(later);
    EXPECT_EQ(later[0].removed.size(), 1u);
    EXPECT_TRUE(fighter->getVecBuff().empty());
}

TEST_F(FighterTest, TransformationTakesTheMonsterAndKeepsTheRest) {
    NormalSkill* before = fighter->getNormalSkill();
    ASSERT_NE(before, nullptr);
    fighter->onChange(12345);  // no such monster
    EXPECT_EQ(fighter->getAtk(), 100);

    give(5);
    fighter->setCurrHP(10);
    fighter->onChange(900);
    EXPECT_EQ(fighter->getAtk(), 777);
    EXPECT_EQ(fighter->getTagType(), 2);
    // Five billion does not fit in 32 bits, so this also requires 64-bit hit points all the way
    // from the table. The 10 set above gives way to the monster's full value.
    EXPECT_EQ(fighter->getCurrHP(), 5000000000LL);
    EXPECT_EQ(fighter->getMaxHP(), 5000000000LL);
    EXPECT_EQ(fighter->getInitialHp(), 5000000000LL);
    EXPECT_FLOAT_EQ(fighter->getCriPrb(), 0.25f);
    EXPECT_EQ(fighter->getDamCoe(), 0.0f);
    EXPECT_EQ(fighter->getDamRes(), 0.0f);
    EXPECT_EQ(fighter->getVecBuff().size(), 1u);
    EXPECT_EQ(fighter->getNormalSkill(), before);  // the same object, read again
    EXPECT_EQ(before->getComboCount(), 4);
    ASSERT_NE(fighter->getTriggerSkill(), nullptr);
    EXPECT_TRUE(log.contains("onChange:900, normalSkillId:11, activeSkill:-1, rushSkill:-1, triggerSkillId:12"));
}

TEST_F(FighterTest, ASlotSetAgainKeepsItsSkillAndAFailedIdChangesNothing) {
    NormalSkill* skill = fighter->getNormalSkill();
    fighter->setNormalSkill(11);
    EXPECT_EQ(fighter->getNormalSkill(), skill);
    EXPECT_EQ(skill->getSkillId(), 11);
    fighter->setNormalSkill(-1);
    fighter->setNormalSkill(12);  // a trigger row is no normal skill
    EXPECT_EQ(skill->getSkillId(), 11);
    EXPECT_EQ(skill->getComboCount(), 4);
    fighter->setActiveSkill(10);  // a normal row is no active skill
    // The slot was empty before, and a refused id leaves it empty.
    EXPECT_EQ(fighter->getActiveSkill(), nullptr);
}
