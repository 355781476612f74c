/*
 * Plays whole fights from a fixed seed and compares hashes and counts of everything they produce
 * with recorded values. Each parameter names a kind of fight, a team size and a seed; the fixture
 * writes the tables for that kind, and the test parses two equal line-ups and runs the fight on
 * auto. Scene calls, final HP and log lines go into two hashes, while rounds, trace lines and
 * draws are counted apart. The counts help to narrow down a difference that a hash can only
 * report.
 */
#include "BattleFixture.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "support/FreshEngine.h"
#include "support/battle/RecordingFightUI.h"
#include "support/peers/LastingFight.h"

namespace {

// 64-bit FNV-1a over lines, each ended by a newline.
class LineHash {
public:
    // The newline keeps line borders in the hash, so "ab", "c" differs from "a", "bc". The cast
    // matters where char is signed: a byte above 127 would otherwise be sign-extended and disturb
    // the upper bits too. The product wraps modulo 2^64, as the algorithm intends.
    void add(const std::string& line) {
        for (const char c : line + "\n") mHash = (mHash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }
    uint64_t value() const { return mHash; }

private:
    uint64_t mHash = 0xCBF29CE484222325ULL;
};

// The benchmark's fight, and one where fighters die, change into monsters and hit random
// targets, columns and the highest HP.
enum class Kind { Lasting, Deadly };

// The first four fields choose the fight and the rest are its expected outcome. The values are
// filled in by position, so the order of the fields must match the list at the end.
struct Pinned {
    Kind kind;
    int perSide;
    long seed;
    bool debug;
    int rounds;
    size_t traceLines;
    long draws;
    uint64_t traceHash;
    uint64_t logHash;
};

// Whole fights with every kind the engine runs (poisoning and banning hits, an active skill
// on a row that lowers its defence and raises the user's attack, rushes, round-start heals,
// hit-count drains, kills, changes into monsters) whose every scene call, every draw, the last
// HP and the debug log are pinned, so that a change to the engine that moves any of it shows.
class FightPinTest : public BattleTest, public ::testing::WithParamInterface<Pinned> {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Starts every fight from a fresh engine, so that a pin does not depend on which tests ran
        // before it.
        support::freshEngine();
        if (GetParam().kind == Kind::Lasting) {
            lastingfight::addTables(tables);
        } else {
            deadlyTables();
        }
        writeTables();
    }
    void deadlyTables() {
        // The rows depend on one another. Skills name buffs 1 to 4 by id, skill 5 turns its user
        // into monster 100, and that monster carries skills 1 to 4 but not 5, so a changed fighter
        // has no skill to change with again. Editing one row can therefore move every Deadly pin.
        tables.skill(1, {{"staTyp", "2"}, {"cCmb", "2"}, {"cDmgCoe", "1.5"}, {"mBufID", "1"}})
            .skill(2, {{"sklTyp", "2"},
                       {"sp", "40"},
                       {"skl_cd", "1"},
                       {"mRngTyp", "3"},
                       {"dmgCoe", "1.2"},
                       {"clearBuff", "1"},
                       {"mBufID", "2"},
                       {"sTarTyp", "1"},
                       {"sRngmTyp", "8"},
                       {"sBufID", "4"},
                       {"buffPos", "2"}})
            .skill(3, {{"sklTyp", "3"}, {"preTyp", "2"}, {"pstTyp", "1"}, {"mRngTyp", "6"}})
            .skill(4, {{"sklTyp", "5"}, {"triTyp", "2"}, {"mRngTyp", "6"}, {"dmgCoe", "0.8"}})
            .skill(5, {{"sklTyp", "5"},
                       {"triTyp", "7"},
                       {"triAmn", "4"},
                       {"dmgTyp", "0"},
                       {"mTarTyp", "2"},
                       {"mRngTyp", "11"},
                       {"moster", "100"},
                       {"skin", "7"}})
            .skill(6, {{"sklTyp", "5"}, {"triTyp", "5"}, {"mRngTyp", "9"}, {"dmgCoe", "0.3"}, {"mBufID", "3"}})
            .buff(1, {{"bufTyp", "13"}, {"bufPrb", "0.5"}, {"factorB", "-30"}, {"gainTpy", "2"}, {"quoValType", "0"}})
            .buff(2, {{"bufTyp", "3"}, {"bufPrb", "0.3"}, {"rnd", "1"}, {"gainTpy", "2"}})
            .buff(3, {{"bufTyp", "6"}, {"quoValType", "4"}, {"factorA", "-0.2"}, {"gainTpy", "2"}})
            .buff(4, {{"bufTyp", "22"}, {"rnd", "1"}})
            .monster(100, {{"atk", "650"},
                           {"hp", "2500"},
                           {"pdd", "90"},
                           {"atkID", "1"},
                           {"a_sklID", "2"},
                           {"p1_sklID", "3"},
                           {"p3_sklID", "4"}});
    }
    // The test leaves behind a draw source that refers to one of its local variables, so the
    // source is dropped here, before anything else could draw. Debug logging is a global switch
    // that some pins turn off, and it is turned back on for the tests that follow.
    void TearDown() override {
        FightRandom::setSource({});
        engine::setDebugLogging(true);
        BattleTest::TearDown();
    }

    static Json::Value lineUp(Kind kind, int count) {
        if (kind == Kind::Lasting) return lastingfight::lineUp(count);
        Json::Value list(Json::arrayValue);
        // Every value comes from the position, so the line-up is the same in each run. p3_sklID
        // cycles through 4, 5 and 6, which gives the changing skill 5 to positions 1, 4 and 7; a
        // team of four has one such fighter. Attack and HP grow with the position: 400 and 3000 at
        // 0, 880 and 4600 at 8.
        for (int pos = 0; pos < count; ++pos) {
            list.append(fightjson::fighter(pos, cells({{"atkID", 1},
                                                       {"a_sklID", 2},
                                                       {"p1_sklID", 3},
                                                       {"p3_sklID", 4 + pos % 3},
                                                       {"atk", 400 + 60 * pos},
                                                       {"pdd", 60 + 10 * pos},
                                                       {"mdd", 50},
                                                       {"atkTyp", 1 + pos % 2},
                                                       {"tagTyp", 1 + pos % 3},
                                                       {"hp", 3000 + 200 * pos},
                                                       {"curHp", 3000 + 200 * pos},
                                                       {"criPrb", 0.25},
                                                       {"ctrPrb", 0.3},
                                                       {"miss", 0.1},
                                                       {"jobTyp", 1 + pos % 4}})));
        }
        return list;
    }
};

TEST_P(FightPinTest, EveryCallDrawAndLogLineStaysPut) {
    const Pinned& pin = GetParam();
    engine::setDebugLogging(pin.debug);
    FightRandom::seed(pin.seed);
    // This local counter hides the fixture's member of the same name, whose script is not used
    // here.
    long draws = 0;
    // Takes the place of the fixture's scripted source, which would fail on its first draw because
    // nothing is queued. lrand48 gives 0 to 2^31 - 1, the same range as the scripted draws, and
    // POSIX fixes its formula, so a seed repeats the same numbers.
    FightRandom::setSource([&draws] {
        ++draws;
        return lrand48();
    });
    // Both sides get the same line-up and the same first-move value, so the tie goes to the
    // player's side.
    FightController::getInstance()->parseHeroList(fightjson::heroes(lineUp(pin.kind, pin.perSide), 0, 10));
    FightController::getInstance()->praseMonsterList(fightjson::monsters(lineUp(pin.kind, pin.perSide), 0, 10));
    RecordingFightUI ui;
    fightOnAuto(ui);

    LineHash trace;
    for (const std::string& line : ui.trace) trace.add(line);
    // The final HP go into the hash after the scene calls, heroes before monsters, but not into
    // ui.trace. A change in HP alone thus moves traceHash and leaves traceLines as it was.
    for (const auto* list : {&model()->getHeroList(), &model()->getMonsterList()}) {
        for (Fighter* f : *list) trace.add(std::to_string(f->getCurrHP()));
    }
    LineHash logged;
    // Takes every captured line since the log was last cleared, so a new or reworded log line
    // moves logHash even when the fight itself is unchanged.
    for (const std::string& line : log.lines()) logged.add(line);
    EXPECT_EQ(ui.fightEnds, 1);
    EXPECT_EQ(ui.rounds, pin.rounds);
    // Checked in both directions: a Deadly fight without a change fails just like a Lasting fight
    // with one.
    EXPECT_EQ(log.contains("onChange:100"), pin.kind == Kind::Deadly) << "only the deadly fights change fighters";
    EXPECT_EQ(ui.trace.size(), pin.traceLines);
    EXPECT_EQ(draws, pin.draws);
    EXPECT_EQ(trace.value(), pin.traceHash);
    EXPECT_EQ(logged.value(), pin.logHash);
}

// The Lasting fights run 20 rounds and the Deadly ones end after 7 or 8. The two Lasting fights of
// nine differ in seed and in debug logging, and their draws differ as well: 3782 against 3776.
INSTANTIATE_TEST_SUITE_P(
    Fights, FightPinTest,
    ::testing::Values(
        Pinned{Kind::Lasting, 6, 20261231, true, 20, 679, 2859, 18369538429746597855ULL, 878186917212141567ULL},
        Pinned{Kind::Lasting, 9, 20261231, true, 20, 959, 3782, 6166376612174819673ULL, 4574749778676104608ULL},
        Pinned{Kind::Lasting, 9, 7, false, 20, 962, 3776, 14397429075331716579ULL, 1107487493725313907ULL},
        Pinned{Kind::Deadly, 9, 20261231, true, 7, 123, 609, 12776760781799876954ULL, 744918545543672627ULL},
        Pinned{Kind::Deadly, 9, 5, true, 8, 134, 683, 10021958721604816324ULL, 17544310401215978931ULL},
        Pinned{Kind::Deadly, 4, 11, true, 7, 80, 294, 14378045079981043722ULL, 788354964776879873ULL}),
    [](const ::testing::TestParamInfo<Pinned>& info) {
        // GoogleTest accepts only letters, digits and underscores here and needs each name to be
        // unique. The first pin becomes Lasting6v6Seed20261231Debug. A negative seed would bring
        // in a minus sign, which is not allowed.
        return std::string(info.param.kind == Kind::Lasting ? "Lasting" : "Deadly") +
               std::to_string(info.param.perSide) + "v" + std::to_string(info.param.perSide) + "Seed" +
               std::to_string(info.param.seed) + (info.param.debug ? "Debug" : "");
    });

}  // namespace
