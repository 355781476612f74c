/*
 * Checks which buffs a fighter accepts, replaces or refuses, what values they lend and how they
 * run out. The fixture writes one set of rows, then hands buffs to a bearer, with a second hero as
 * the source that values may quote. Each handover returns an update listing what was added and
 * removed, and the tests compare it with the bearer's own list.
 */
#include "BattleFixture.h"

#include "FightModule/AbstractBuff.h"
#include "FightModule/FightModel.h"

namespace {

class BuffTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        tables.buff(1, {{"mbufTyp", "1"}, {"priority", "5"}})
            .buff(2, {{"mbufTyp", "1"}, {"priority", "2"}})
            .buff(3, {{"mbufTyp", "1"}, {"priority", "3"}})
            .buff(4, {{"mbufTyp", "1"}, {"priority", "4"}})
            .buff(10, {{"gainTpy", "2"}})
            .buff(21, {{"bufTyp", "21"}})
            .buff(22, {{"bufTyp", "22"}})
            .buff(17, {{"bufTyp", "17"}, {"quoTarTyp", "1"}, {"factorA", "0.1"}})
            .buff(50, {{"bufTyp", "5"}, {"quoTarTyp", "1"}, {"factorB", "1320.119"}})
            .buff(11, {{"bufTyp", "11"}, {"factorB", "-120"}, {"rnd", "3"}});
        writeTables();
        // The two heroes have different defences, so a value quoted from the wrong one shows: 10 %
        // of the bearer's own 100 would give 110 instead of 140.
        bearer = hero(0, cells({{"pdd", 100}, {"mdd", 50}}));
        source = hero(1, cells({{"pdd", 400}, {"mdd", 300}}));
    }
    // The attacker is set only after the buff has been added, so a quoted value can't be settled
    // before that point. A null source stands for a buff without an attacker.
    BuffUpdateParam give(int id, Fighter* from = nullptr) {
        AbstractBuff* buff = AbstractBuff::create(id);
        BuffUpdateParam update = buff->addToTarget(bearer);
        buff->setAttacker(from);
        return update;
    }
    // Keeps the order of the bearer's list, so comparisons also check where a new buff ends up.
    std::vector<int> ids() const {
        std::vector<int> list;
        for (AbstractBuff* buff : bearer->getVecBuff()) list.push_back(buff->getBuffID());
        return list;
    }

    Fighter* bearer = nullptr;
    Fighter* source = nullptr;
};

}  // namespace

TEST_F(BuffTest, MainTypeOneReplacesByPriority) {
    struct Case {
        int first, second;
        std::vector<int> after;
    };
    // A newcomer removes buffs of this main type whose priority is not above its own. Buff 3 has
    // priority 3: it replaces buff 2 (2) and itself (3), but stands beside buffs 1 (5) and 4 (4).
    const Case cases[] = {
        {1, 2, {1, 3}},     // 5 passed over, 2 replaced
        {1, 4, {1, 4, 3}},  // both above 3: added beside them
        {3, 3, {3}},        // equal priority replaces
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        bearer->clearBuffs();
        give(c.first);
        if (c.second != c.first) give(c.second);
        const BuffUpdateParam update = give(3);
        EXPECT_EQ(ids(), c.after);
        EXPECT_EQ(update.added.size(), 1u);
    }
}

TEST_F(BuffTest, ResistAndInvincibleRefuseDebuffs) {
    // Either guard first clears the debuffs already there, then turns later ones away. A refusal
    // leaves both lists of the update empty, so it can be told from a replacement.
    for (const int guard : {21, 22}) {
        SCOPED_TRACE(guard);
        bearer->clearBuffs();
        give(10);
        give(10);
        const BuffUpdateParam guarded = give(guard);
        EXPECT_EQ(guarded.removed.size(), 2u);
        ASSERT_EQ(guarded.added.size(), 1u);
        const BuffUpdateParam refused = give(10);
        EXPECT_TRUE(refused.added.empty());
        EXPECT_TRUE(refused.removed.empty());
        EXPECT_EQ(ids(), std::vector<int>{guard});
    }
}

TEST_F(BuffTest, ValuesQuoteTheirSource) {
    // Each defence quotes the source's defence of the same kind: 100 + 0.1 x 400 = 140 and 50 +
    // 0.1 x 300 = 80.
    give(17, source);
    EXPECT_FLOAT_EQ(bearer->getFinalPDef(), 140.0f);
    EXPECT_FLOAT_EQ(bearer->getFinalMDef(), 80.0f);
    // A star skill's buff has no attacker: only factorB counts, kept beyond the float mask.
    give(50, nullptr);
    EXPECT_NEAR(bearer->getFinalAtk(), 100.0f + 1320.119f, 0.001f);
}

TEST_F(BuffTest, DeadFightersTakeNoBuff) {
    // Harm is negative for damage, and 5000 is more than the bearer's 1000 HP.
    bearer->onHarm(-5000);
    const BuffUpdateParam update = give(1);
    EXPECT_TRUE(update.added.empty());
    EXPECT_TRUE(bearer->getVecBuff().empty());
}

TEST_F(BuffTest, PoisonTicksByItsValueOncePerRound) {
    give(11);
    // The tick runs before the rounds are lowered, so a buff of three rounds ticks three times,
    // leaving 880, 760 and 640, and is gone after the third. In the other order it would expire
    // before its last tick. A new RoundParam each time keeps the harm count to one round.
    for (int round = 1; round <= 3; ++round) {
        RoundParam tick;
        model()->onBuffRoundTick(tick);
        model()->decreaseAllBuffRound(tick);
        EXPECT_EQ(bearer->getCurrHP(), 1000 - 120 * round);
        ASSERT_EQ(tick.myHarms.at(0).size(), 1u);
        EXPECT_EQ(tick.myHarms.at(0)[0].harmType, HarmParam::POISON);
    }
    EXPECT_TRUE(bearer->getVecBuff().empty());
}
