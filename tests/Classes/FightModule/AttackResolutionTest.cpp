/*
 * Drives one use of a skill at a time and checks the harm, HP, buffs and number of random draws
 * that come out. The fixture sets up one attacker and one target, and each test rewrites table
 * rows or fighter values, queues raw draws, then runs target selection and attack through a shared
 * helper. Rows have to be written before the skill that reads them is created. The draws are
 * consumed in a fixed order, so a queued value only means something by its place in the script.
 */
#include "BattleFixture.h"

#include <limits>

#include "FightModule/AbstractBuff.h"
#include "FightModule/ActiveSkill.h"
#include "FightModule/NormalSkill.h"

namespace {

// Holds the fighters and the skill as plain pointers and deletes none of them. The base TearDown
// destroys the model and drains the autorelease pool, so no pointer may be kept past a test.
class AttackResolutionTest : public BattleTest {
protected:
    // The attacker and target of the worked example; skill 20 is its active skill.
    void SetUp() override {
        BattleTest::SetUp();
        // At a random factor of 1.0 against target tag 3 these numbers give (1000 - 400 / 2) x 1.1
        // x 1.2 x 1.15 + 10 = 1224.4, recorded as 1224. The 1.1 is 1 + damCoe, and the 1.15 comes
        // from tag 1 meeting tag 3.
        tables.skill(20, {{"sklTyp", "2"}, {"dmgCoe", "1.2"}, {"cmb", "2"}, {"dmg", "10"}});
        writeTables();
        attacker = hero(
            0, cells({{"atk", 1000}, {"tagTyp", 1}, {"criPrb", 0.2}, {"criCoe", 1.5}, {"hit", 1.0}, {"damCoe", 0.1}}));
        target = monster(0, cells({{"pdd", 400}, {"tagTyp", 3}, {"miss", 0.05}, {"hp", 100000}, {"curHp", 100000}}));
        skill = ActiveSkill::create(20);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a null
        // skill.
        ASSERT_NE(skill, nullptr);
        skill->setAttacker(attacker);
    }

    // Runs selection before attack, because the attack works on the targets selected. The
    // reference points into the skill's own result, which the next use of the same skill refills,
    // so tests that read it later copy it. at(0) throws when nobody was hit, so a test that
    // expects no target calls the two steps itself.
    const HarmParam& use(AbstractSkill* used) {
        used->onTargetSelect();
        used->onAttack();
        return used->getSkillResultParam()->mVecHarmParam.at(0);
    }

    Fighter* attacker = nullptr;
    Fighter* target = nullptr;
    ActiveSkill* skill = nullptr;
};

}  // namespace

TEST_F(AttackResolutionTest, WorkedExampleOfOneHit) {
    struct Case {
        int targetTag;
        std::vector<long> raw;  // randNum, then the random factor
        int harm;
        int type;
    };
    // A draw becomes randNum as draw / 2^31 x 10000, so 1L << 28 is 1250 and kHalf is 5000. The
    // second draw spreads the damage from 0.95 to 1.05, with kHalf at 1.0. The critical row is
    // 1224.4 x 1.5 = 1836.6, and the fraction is dropped. With target tag 0 the 1.15 falls away:
    // 1056 + 10 = 1066.
    const Case cases[] = {
        {3, {0}, 0, HarmParam::DODGE},                       // randNum 0 < finalDodge 500: one draw only
        {3, {1L << 28, kHalf}, -1836, HarmParam::CRITICAL},  // 1250 < 500 + 2000
        {3, {kHalf, kHalf}, -1224, HarmParam::RESTRICTION},
        {3, {kHalf, 0}, -1163, HarmParam::RESTRICTION},
        {3, {kHalf, kMaxDraw}, -1285, HarmParam::RESTRICTION},
        {0, {kHalf, kHalf}, -1066, HarmParam::HIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.harm);
        // The same target takes every case, so its HP is put back to make the check below exact.
        target->setCurrHP(100000);
        target->setTagType(c.targetTag);
        draws.add(c.raw);
        const HarmParam harm = use(skill);
        EXPECT_EQ(harm.harm, c.harm);
        EXPECT_EQ(harm.harmType, c.type);
        // The combo is reported beside the harm and does not multiply it: a hit of 1224 with combo
        // 2 takes 1224 HP.
        EXPECT_EQ(harm.combo, 2);
        EXPECT_EQ(target->getCurrHP(), 100000 + c.harm);
        // An empty script proves that a dodge stopped after one draw and that other results took
        // both.
        EXPECT_EQ(draws.left(), 0u);
    }
}

TEST_F(AttackResolutionTest, DodgeAndCriticalShares) {
    struct Case {
        float dodge, hit, crit;
        long raw;
        int type;
    };
    // One randNum decides both questions: below finalDodge it is a dodge, below finalDodge +
    // finalCrit a critical, otherwise a hit. The dodge share is dodge - (hit - 1), held between 0
    // and 0.38. The critical share is cut to what remains, so 0.7 becomes 0.62 beside a dodge of
    // 0.38. A draw of exactly 1.0 gives randNum 10000, which is not below 3800 + 6200.
    const Case cases[] = {
        {0.5f, 1.0f, 0.0f, 751619277L, HarmParam::DODGE},          // d capped at 0.38: randNum 3500 < 3800
        {0.5f, 1.0f, 0.0f, 837518848L, HarmParam::HIT},            // randNum 3900: past the cap, a hit
        {0.1f, 1.2f, 0.0f, 0, HarmParam::HIT},                     // d = -0.1: finalDodge 0
        {0.5f, 1.0f, 0.7f, kMaxDraw - 1024, HarmParam::CRITICAL},  // finalCrit 6200: randNum 9999 is critical
        {0.5f, 1.0f, 0.7f, kMaxDraw, HarmParam::HIT},              // a draw of exactly 1.0
    };
    // Without a tag on the target, a plain hit is reported as HIT and not as RESTRICTION.
    target->setTagType(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        target->setDodgePrb(c.dodge);
        attacker->setHitPrb(c.hit);
        attacker->setCriPrb(c.crit);
        draws.add({c.raw});
        // A dodge never asks for the random factor. Queueing one anyway would leave it behind as
        // the next case's randNum.
        if (c.type != HarmParam::DODGE) draws.add({kHalf});
        EXPECT_EQ(use(skill).harmType, c.type);
    }
}

TEST_F(AttackResolutionTest, BaseDamageAndFactor) {
    struct Case {
        int atk, def;
        float damCoe, damRes;
        int harm;
    };
    // The first row is 1000 - 400 / 2 = 800. In the second, 300 - 600 / 2 leaves nothing and the
    // hit does 75, a quarter of the attack. In the third, 1 + 0.2 - 1.5 is below zero, so the
    // factor stops at 0 and the harm is 2, one for each combo.
    const Case cases[] = {
        {1000, 400, 0.0f, 0.0f, -800},
        {300, 600, 0.0f, 0.0f, -75},
        {1000, 400, 0.2f, 1.5f, -2},  // the factor is 0: the hit does its combo count
    };
    // This row leaves out the coefficient and the flat damage, so the harm shows the base damage
    // and the factor alone.
    tables.skill(21, {{"sklTyp", "2"}, {"cmb", "2"}});
    writeTables();
    ActiveSkill* plain = ActiveSkill::create(21);
    plain->setAttacker(attacker);
    target->setTagType(0);
    // With no critical, no dodge and kHalf for both draws, each case is a plain hit at a random
    // factor of 1.0.
    attacker->setCriPrb(0.0f);
    target->setDodgePrb(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atk);
        attacker->setAtk(c.atk);
        attacker->setDamCoe(c.damCoe);
        target->setPdd(c.def);
        target->setDamRes(c.damRes);
        draws.add({kHalf, kHalf});
        EXPECT_EQ(use(plain).harm, c.harm);
    }
}

// Buff 1 makes the target immune and buff 2 gives the attacker a drain. The attacker's HP is
// lowered to 500 so that there is room to heal.
TEST_F(AttackResolutionTest, ProtectionsStopTheDamageButNotTheDrain) {
    tables.buff(1, {{"bufTyp", "22"}, {"rnd", "5"}})
        .buff(2, {{"bufTyp", "10"}, {"quoTarTyp", "2"}, {"quoValType", "6"}, {"factorA", "0.2"}});
    writeTables();
    target->addBuff(AbstractBuff::create(1));
    AbstractBuff* drain = AbstractBuff::create(2);
    drain->addToTarget(attacker);
    attacker->setCurrHP(500);
    draws.add({kHalf, kHalf});
    const HarmParam harm = use(skill);
    EXPECT_EQ(harm.harmType, HarmParam::IMMUNE);
    EXPECT_EQ(harm.harm, 0);
    EXPECT_EQ(target->getCurrHP(), 100000);
    // The drain hook ran with harm 0: it heals 0 and still records itself.
    EXPECT_EQ(skill->getSkillResultParam()->mSelfHarmParam.index, 0);
    EXPECT_EQ(skill->getSkillResultParam()->mSelfHarmParam.harm, 0);
}

// The skill is aimed at its own user, so the target's maximum is the attacker's 10000 HP: 10000 x
// 0.1 x 0.95 + 5 = 955. The single draw is the random factor, since a heal draws no randNum and
// can't be dodged.
TEST_F(AttackResolutionTest, HealOfTheTargetsMaximum) {
    tables.skill(22, {{"sklTyp", "2"},
                      {"dmgTyp", "2"},
                      {"attrType", "2"},
                      {"dmgCoe", "0.1"},
                      {"dmg", "5"},
                      {"mTarTyp", "2"},
                      {"mRngTyp", "11"}});
    writeTables();
    ActiveSkill* heal = ActiveSkill::create(22);
    heal->setAttacker(attacker);
    attacker->setMaxHP(10000);
    attacker->setCurrHP(1000);
    draws.add({0});
    const HarmParam harm = use(heal);
    EXPECT_EQ(harm.harmType, HarmParam::CURE);
    EXPECT_EQ(harm.harm, 955);  // 10 % x 0.95 + 5
    EXPECT_EQ(attacker->getCurrHP(), 1955);
}

TEST_F(AttackResolutionTest, ClearBuffRemovesEveryDebuffBeforeTheNewOne) {
    tables.buff(3, {{"gainTpy", "2"}}).buff(4, {{"bufTyp", "9"}});
    tables.skill(23, {{"sklTyp", "2"}, {"dmgTyp", "0"}, {"clearBuff", "1"}, {"mBufID", "4"}});
    writeTables();
    // Several copies of one debuff, so that removing only the first match would show in the count.
    for (int i = 0; i < 3; ++i) AbstractBuff::create(3)->addToTarget(target);
    ActiveSkill* cleanse = ActiveSkill::create(23);
    cleanse->setAttacker(attacker);
    draws.add({0});
    use(cleanse);
    // Both changes arrive in one update for target 0. The clearing comes first, otherwise the new
    // buff would be exposed to it.
    const BuffUpdateParam& update = cleanse->getSkillResultParam()->mEnemyBuffUpdate.at(0);
    EXPECT_EQ(update.removed.size(), 3u);
    ASSERT_EQ(update.added.size(), 1u);
    EXPECT_EQ(update.added[0].buffId, 4);
    EXPECT_EQ(target->getVecBuff().size(), 1u);
}

TEST_F(AttackResolutionTest, ANormalHitDrawsInItsOrder) {
    // Extra buff before (on the attacker itself), then per target: randNum, multi-combo,
    // factor, main buff chance; then the extra buff after.
    tables.buff(5, {{"bufTyp", "9"}, {"bufPrb", "0.5"}});
    tables.skill(24, {{"cmb", "1"},
                      {"cCmb", "3"},
                      {"cDmgCoe", "2"},
                      {"staTyp", "2"},
                      {"mBufID", "5"},
                      {"sTarTyp", "2"},
                      {"sRngmTyp", "11"},
                      {"sBufID", "5"},
                      {"buffPos", "1"}});
    tables.skill(
        25, {{"cmb", "1"}, {"mBufID", "5"}, {"sTarTyp", "2"}, {"sRngmTyp", "11"}, {"sBufID", "5"}, {"buffPos", "2"}});
    writeTables();
    target->setTagType(0);
    attacker->setCriPrb(0.0f);
    // A multi-combo chance of one half lets the draw of 0 succeed, which swaps cmb 1 for cCmb 3
    // and brings in cDmgCoe 2.
    attacker->setCtrPrb(0.5f);
    NormalSkill* normal = NormalSkill::create(24);
    normal->setAttacker(attacker);
    // In order: 0 lands the extra buff, kHalf is randNum 5000 and a hit, 0 grants the multi-combo,
    // 0 sets the factor to 0.95, and kMaxDraw fails the main buff's 0.5 chance. Any change of
    // order moves at least one of the checks below.
    draws.add({0, kHalf, 0, 0, kMaxDraw});
    const HarmParam hit = use(normal);
    EXPECT_EQ(hit.combo, 3);
    EXPECT_EQ(hit.harm, -1672);  // (1000 - 200) x 1.1 x 2 x 0.95, multi-combo
    EXPECT_EQ(target->getState(), 2);
    EXPECT_EQ(attacker->getVecBuff().size(), 1u);  // the extra buff landed
    EXPECT_TRUE(target->getVecBuff().empty());     // the main one did not
    EXPECT_EQ(draws.left(), 0u);

    // A dodge takes randNum only; the extra buff after is still handed out.
    NormalSkill* after = NormalSkill::create(25);
    after->setAttacker(attacker);
    // The dodge share is now 3000, so a randNum of 0 is a dodge. The second 0 lands the extra buff
    // beside the one the attacker already has.
    target->setDodgePrb(0.3f);
    draws.add({0, 0});
    EXPECT_EQ(use(after).harmType, HarmParam::DODGE);
    EXPECT_EQ(attacker->getVecBuff().size(), 2u);
    EXPECT_EQ(draws.left(), 0u);
}

// The skill aims at the enemy side with the self range, which looks for the attacker's own
// position over there. The script stays empty, so a single draw would fail the test.
TEST_F(AttackResolutionTest, SelfRangeAtTheOtherSideHitsNobody) {
    // Position 3 holds no enemy: no draw, no hook, no number.
    tables.skill(26, {{"sklTyp", "2"}, {"mRngTyp", "11"}});
    writeTables();
    Fighter* away = hero(3);
    ActiveSkill* odd = ActiveSkill::create(26);
    odd->setAttacker(away);
    odd->onTargetSelect();
    odd->onAttack();
    EXPECT_TRUE(odd->getSkillResultParam()->mVecTargetIndex.empty());
    EXPECT_TRUE(odd->getSkillResultParam()->mVecHarmParam.empty());
    EXPECT_FALSE(odd->wasFirstTargetAlive());
}

// The attack times 1.1 no longer fits 32 bits. The harm stops at minus the largest int, not at the
// smallest int, so its sign can still be turned around without overflow. The HP is 64 bits wide
// and loses exactly that amount.
TEST_F(AttackResolutionTest, HugeValuesClampInsteadOfOverflowing) {
    tables.skill(27, {{"sklTyp", "2"}});
    writeTables();
    ActiveSkill* huge = ActiveSkill::create(27);
    huge->setAttacker(attacker);
    attacker->setAtk(std::numeric_limits<int>::max());
    target->setPdd(0);
    target->setTagType(0);
    attacker->setCriPrb(0.0f);
    target->setMaxHP(std::numeric_limits<int64_t>::max());
    target->setCurrHP(std::numeric_limits<int64_t>::max());
    draws.add({kHalf, kHalf});
    const HarmParam harm = use(huge);
    EXPECT_EQ(harm.harm, -std::numeric_limits<int>::max());
    EXPECT_EQ(target->getCurrHP(), std::numeric_limits<int64_t>::max() - std::numeric_limits<int>::max());
}

// A fight-start reply's attack or damage factor past what the battle computes in still hits
// as a damage at the battle's bound, never as a heal.
TEST_F(AttackResolutionTest, AReplysHugeAttackHitsAsTheLargestDamage) {
    struct Case {
        const char* field;
        double value;
    };
    // 4294967296 is 2^32, which would become 0 if it were merely cut to 32 bits. The 1e308 rows go
    // far beyond any integer, in the attack and in two of its multipliers.
    const Case cases[] = {{"atk", 1e308}, {"atk", 4294967296.0}, {"damCoe", 1e308}, {"criCoe", 1e308}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
        // A critical chance of 1.0 with randNum 5000 makes every case a critical, so the criCoe
        // row takes effect. This fighter is not added to the model and serves only as the skill's
        // attacker.
        Fighter* strong = makeFighter(kMySide, 1, cells({{"criPrb", 1.0}, {c.field, c.value}}));
        skill->setAttacker(strong);
        target->setMaxHP(std::numeric_limits<int64_t>::max());
        target->setCurrHP(std::numeric_limits<int64_t>::max());
        draws.add({kHalf, kHalf});
        const HarmParam harm = use(skill);
        EXPECT_EQ(harm.harm, -std::numeric_limits<int>::max());
        EXPECT_EQ(target->getCurrHP(), std::numeric_limits<int64_t>::max() - std::numeric_limits<int>::max());
    }
}
