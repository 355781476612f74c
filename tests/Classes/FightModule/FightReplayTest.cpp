/*
 * Plays the same automatic fight three times and compares the recorded calls and final hit points:
 * twice from seed 1 on the built-in generator, and once on draws supplied by a recurrence computed
 * here. The fixture writes one set of skill and buff rows, and fight() builds two equal teams from
 * it in a new model. Seeding or installing a source has to come before fight(), because the fight
 * takes its draws from the shared FightRandom.
 */
#include "BattleFixture.h"

#include <cstdint>

#include "support/FreshEngine.h"
#include "support/battle/RecordingFightUI.h"

namespace {

// The system generator's recurrence, written out: X <- 0x5DEECE66D X + 0xB mod 2^48,
// X0 = seed 2^16 + 0x330E, draw = X >> 17.
class Recurrence {
public:
    explicit Recurrence(long seed) : mState((static_cast<uint64_t>(seed) << 16) + 0x330E) {}
    long next() {
        // The mask keeps 48 bits, so the shift by 17 leaves draws of 31 bits, from 0 to 2^31 - 1.
        mState = (0x5DEECE66DULL * mState + 0xB) & ((1ULL << 48) - 1);
        return static_cast<long>(mState >> 17);
    }

private:
    uint64_t mState;
};

struct Outcome {
    std::vector<std::string> trace;
    std::vector<int64_t> hp;
};

class FightReplayTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        support::freshEngine();
        FightRandom::setSource({});
        tables.skill(1, {{"staTyp", "1"}, {"cCmb", "2"}, {"cDmgCoe", "1.5"}, {"mBufID", "1"}})
            .skill(2, {{"sklTyp", "2"}, {"sp", "40"}, {"mRngTyp", "2"}, {"dmgCoe", "2"}})
            .skill(3, {{"sklTyp", "3"}, {"preTyp", "1"}, {"mRngTyp", "0"}})
            .buff(1, {{"bufTyp", "11"}, {"bufPrb", "0.3"}, {"factorB", "-40"}});
        writeTables();
    }

    Outcome fight(int perSide) {
        FightModel::destroyInstance();
        for (int pos = 0; pos < perSide; ++pos) {
            // The probabilities lie strictly between 0 and 1, so the rolls depend on the draws.
            // Attack grows with the position: 300, 340 and 380 for three a side.
            const Json::Value f = cells({{"atkID", 1},
                                         {"a_sklID", 2},
                                         {"p1_sklID", 3},
                                         {"atk", 300 + 40 * pos},
                                         {"pdd", 80},
                                         {"hp", 3000},
                                         {"curHp", 3000},
                                         {"miss", 0.1},
                                         {"criPrb", 0.2},
                                         {"ctrPrb", 0.3}});
            hero(pos, f);
            monster(pos, f);
        }
        RecordingFightUI ui;
        fightOnAuto(ui);
        Outcome outcome{ui.trace, {}};
        // Heroes come first, then monsters, so equal vectors mean equal hit points fighter by
        // fighter.
        for (Fighter* f : model()->getHeroList()) outcome.hp.push_back(f->getCurrHP());
        for (Fighter* f : model()->getMonsterList()) outcome.hp.push_back(f->getCurrHP());
        EXPECT_EQ(ui.fightEnds, 1);
        return outcome;
    }
};

}  // namespace

TEST_F(FightReplayTest, TheSeedReplaysTheFight) {
    Recurrence recurrence(1);
    FightRandom::seed(1);
    for (const long expected : {89400484L, 976015093L, 1792756325L}) {
        EXPECT_EQ(recurrence.next(), expected);
        EXPECT_EQ(FightRandom::draw(), expected);
    }
    for (const int perSide : {1, 3}) {
        SCOPED_TRACE(perSide);
        FightRandom::seed(1);
        const Outcome first = fight(perSide);
        FightRandom::seed(1);
        const Outcome again = fight(perSide);
        Recurrence written(1);
        FightRandom::setSource([&written] { return written.next(); });
        const Outcome derived = fight(perSide);
        // The source holds a reference to written, which dies at the end of this pass, so it is
        // removed before then.
        FightRandom::setSource({});
        EXPECT_GT(first.trace.size(), 4u);
        EXPECT_EQ(first.trace, again.trace);
        EXPECT_EQ(first.hp, again.hp);
        EXPECT_EQ(first.trace, derived.trace);
        EXPECT_EQ(first.hp, derived.hp);
    }
}
