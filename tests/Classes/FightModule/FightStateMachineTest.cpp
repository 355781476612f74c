/*
 * Plays whole fights through FightStateMachine and checks the attack order, skill points, endings
 * and log lines they produce. A test typically fills the shared FightModel with fighters, creates
 * the machine, sets a round limit and calls run(), which starts the machine and turns the main
 * loop once. Callbacks on the recording scene let a test act or take readings at a round start.
 * The model, the random generator and the debug switch are shared state, so tests that play
 * several fights rebuild the model before each one.
 */
#include "BattleFixture.h"

#include "FightModule/AbstractBuff.h"
#include "FightModule/ActiveSkill.h"
#include "FightModule/FightStateMachine.h"
#include "engine/Director.h"
#include "support/FreshEngine.h"
#include "support/battle/FightRun.h"
#include "support/battle/RecordingFightUI.h"

#include <algorithm>

namespace {

// One attack as the tests compare it: side 0 is the heroes, side 1 the monsters, and index is the
// position the fighter was placed at. {0, 2, 1} is the hero at position 2 using skill 1.
struct Move {
    FightSide side;
    int index;
    int skill;
    bool operator==(const Move& o) const { return side == o.side && index == o.index && skill == o.skill; }
};

std::ostream& operator<<(std::ostream& out, const Move& m) { return out << m.side << ":" << m.index << "/" << m.skill; }

// Whole fights on the real generator (seeded) with a scene that never waits.
class FightStateMachineTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        support::freshEngine();
        FightRandom::setSource({});
        FightRandom::seed(7);
        tables
            .skill(1)  // plain hit
            .skill(2, {{"sklTyp", "2"}, {"sp", "20"}, {"ini_cd", "0"}, {"skl_cd", "2"}})
            .skill(3, {{"staTyp", "2"}, {"cCmb", "1"}})    // leaves state 2 on a multi-combo
            .skill(4, {{"sklTyp", "3"}, {"preTyp", "2"}})  // rush on state 2
            .skill(5, {{"sklTyp", "5"}, {"triTyp", "5"}, {"dmgTyp", "0"}, {"mTarTyp", "2"}, {"mRngTyp", "11"}})
            .skill(6, {{"sklTyp", "2"}, {"sp", "40"}, {"ini_cd", "0"}})
            .skill(7, {{"sklTyp", "3"}, {"preTyp", "2"}, {"pstTyp", "2"}})  // rush leaving its own pre-state
            .buff(2, {{"bufTyp", "2"}, {"rnd", "5"}})
            .buff(3, {{"bufTyp", "3"}, {"rnd", "5"}})
            .buff(11, {{"bufTyp", "11"}, {"factorB", "-100"}, {"rnd", "30"}});
        writeTables();
    }
    void TearDown() override {
        // Balances the retain() in makeMachine().
        if (machine != nullptr) machine->release();
        BattleTest::TearDown();
    }

    // Attack 10 against a million hit points keeps these fighters alive through short fights.
    // Entries in more overwrite the defaults, so an atkID of 3 replaces the plain hit 1.
    static Json::Value tough(std::initializer_list<std::pair<const char*, Json::Value>> more = {}) {
        Json::Value object = cells({{"atkID", 1}, {"atk", 10}, {"hp", 1000000}, {"curHp", 1000000}});
        for (const auto& pair : more) object[pair.first] = pair.second;
        return object;
    }
    // Buff 11 takes 100 hit points a round and lasts 30 rounds, longer than the highest limit of
    // 20 set here.
    void poison(Fighter* fighter) { AbstractBuff::create(11)->addToTarget(fighter); }

    // Retains the machine because it must live until the test is done with it. The pointer is
    // overwritten, so a caller that already holds a machine releases that one first.
    FightStateMachine* makeMachine() {
        machine = FightStateMachine::create();
        machine->retain();
        machine->setFightUI(&ui);
        return machine;
    }
    // The whole fight runs within one frame.
    void run() {
        if (machine == nullptr) makeMachine();
        machine->start();
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        ASSERT_EQ(ui.fightEnds, 1);
        EXPECT_EQ(machine->getCurrentState(), FightStateMachine::WAIT);
    }
    // Gives the first count attacks, or fewer if the fight had fewer, so a test can ignore what
    // came later.
    std::vector<Move> moves(size_t count) const {
        std::vector<Move> list;
        for (size_t i = 0; i < ui.attacks.size() && i < count; ++i) {
            const SkillResultParam& a = ui.attacks[i];
            list.push_back({a.mAttackerSide, a.mAttackerIndex, a.mSkillId});
        }
        return list;
    }

    RecordingFightUI ui;
    FightStateMachine* machine = nullptr;
};

}  // namespace

TEST_F(FightStateMachineTest, SkillPointsRiseByTwentyToAHundred) {
    hero(0, tough());
    monster(0, tough());
    std::vector<int> points;
    ui.atRoundStart = [&](int) { points.push_back(model()->getMyTotalSp()); };
    makeMachine()->setMaxRoundCount(6);
    run();
    // The fifth round reaches 100, and the sixth stays there instead of going to 120.
    EXPECT_EQ(points, (std::vector<int>{20, 40, 60, 80, 100, 100}));
}

TEST_F(FightStateMachineTest, TurnOrder) {
    hero(0, tough());
    hero(2, tough({{"a_sklID", 2}}));
    monster(1, tough());
    monster(4, tough());
    model()->setMyFirstValue(3);
    model()->setEnemyFirstValue(3);
    // The player launches the active skill at the first round start.
    ui.atRoundStart = [&](int round) {
        // Skill 2 costs the 20 points that the first round brings and has no initial cooldown, so
        // it can be launched at once.
        if (round == 1) model()->getHeroByIndex(2)->getActiveSkill()->launchSkill();
    };
    makeMachine()->setMaxRoundCount(1);
    run();
    // The launched skill comes before the normal attacks, and hero 2 still takes its normal turn
    // afterwards. With both first values at 3 the heroes go first, and each side acts in ascending
    // position.
    EXPECT_EQ(moves(5), (std::vector<Move>{{0, 2, 2}, {0, 0, 1}, {0, 2, 1}, {1, 1, 1}, {1, 4, 1}}));
    EXPECT_EQ(ui.sideChanges, (std::vector<std::pair<FightSide, bool>>{{1, false}}));
}

TEST_F(FightStateMachineTest, ABannedNormalLosesItsTurn) {
    Fighter* banned = hero(0, tough());
    hero(1, tough());
    monster(0, tough());
    AbstractBuff::create(3)->addToTarget(banned);
    makeMachine()->setMaxRoundCount(1);
    run();
    EXPECT_EQ(moves(2), (std::vector<Move>{{0, 1, 1}, {1, 0, 1}}));
}

TEST_F(FightStateMachineTest, RushFollowsOnceAndBeforeAttackTriggersReselect) {
    // A ctrPrb of 1 makes the combo certain, so skill 3 leaves state 2 whatever the generator
    // draws.
    hero(0, tough({{"atkID", 3}, {"ctrPrb", 1.0}, {"p3_sklID", 5}}));
    hero(1, tough({{"p1_sklID", 4}}));
    monster(0, tough());
    makeMachine()->setMaxRoundCount(1);
    run();
    // Hero 0: its trigger fires before the normal attack, which then reselects and hits,
    // leaving state 2; hero 1 rushes on it (once), then takes its own turn.
    EXPECT_EQ(moves(5), (std::vector<Move>{{0, 0, 5}, {0, 0, 3}, {0, 1, 4}, {0, 1, 1}, {1, 0, 1}}));
}

// Each rush leaves the target in state 2 again: every fighter still rushes once a round.
TEST_F(FightStateMachineTest, ARushLeavingItsOwnPreStateRushesOncePerFighter) {
    hero(0, tough({{"atkID", 3}, {"ctrPrb", 1.0}}));
    hero(1, tough({{"p1_sklID", 7}}));
    hero(2, tough({{"p1_sklID", 7}}));
    monster(0, tough());
    makeMachine()->setMaxRoundCount(1);
    run();
    // The rushes by heroes 1 and 2 both recreate the state that skill 7 waits for. Monster 0 in
    // sixth place shows that neither hero rushed again before the side was done.
    EXPECT_EQ(moves(6), (std::vector<Move>{{0, 0, 3}, {0, 1, 7}, {0, 2, 7}, {0, 1, 1}, {0, 2, 1}, {1, 0, 1}}));
}

// A replayed tap buys only what the skill bar offers: a ban on the active skill refuses it.
TEST_F(FightStateMachineTest, AReplayedLaunchIsRefusedWhileTheFighterIsBanned) {
    for (const bool banned : {false, true}) {
        SCOPED_TRACE(banned);
        FightModel::destroyInstance();
        Fighter* fighter = hero(2, tough({{"a_sklID", 2}}));
        monster(0, tough());
        if (banned) AbstractBuff::create(2)->addToTarget(fighter);
        fightrun::Inputs inputs;
        inputs.seed = 7;
        inputs.launches = {{1, 2}};
        const fightrun::Outcome outcome = fightrun::run(inputs);
        ASSERT_EQ(outcome.error, "");
        const bool launched = std::any_of(outcome.lines.begin(), outcome.lines.end(), [](const std::string& line) {
            // The fighter's normal attack is recorded as an attack too, so the kind tells the
            // active skill apart.
            return line.find("\"call\":\"attack\"") != std::string::npos &&
                   line.find("\"kind\":2") != std::string::npos;
        });
        EXPECT_EQ(launched, !banned);
    }
}

TEST_F(FightStateMachineTest, PvpAlternatesThreeAgainstFive) {
    for (int pos : {0, 1, 2}) hero(pos, tough());
    for (int pos : {0, 1, 2, 3, 4}) monster(pos, tough());
    makeMachine()->setPVP(true);
    machine->setMaxRoundCount(1);
    run();
    std::vector<FightSide> sides;
    for (const Move& m : moves(8)) sides.push_back(m.side);
    // Sides alternate while both have fighters left to act; after the third hero the remaining two
    // monsters act in a row.
    EXPECT_EQ(sides, (std::vector<FightSide>{0, 1, 0, 1, 0, 1, 1, 1}));
    EXPECT_EQ(ui.sideChanges.front(), (std::pair<FightSide, bool>{1, true}));
}

TEST_F(FightStateMachineTest, Endings) {
    // No skills: only the poison ticks decide, so no draw is taken.
    struct Case {
        const char* name;
        int rounds;           // round limit
        int heroHp, enemyHp;  // a poison takes 100 a round from each
        int deadHeroes;       // heroes that start dead
        int winCond, winCount;
        bool win;
        int stars;
        int roundsPlayed;
    };
    // Ticks of 100 make the round counts predictable: 450 hit points last through four rounds (50
    // left) and run out in the fifth. Win condition 3 therefore fails with count 4 and passes with
    // count 5. An enemy that dies in the last permitted round gives no win, while the same death
    // under a limit of two rounds does.
    const Case cases[] = {
        {"twenty rounds alive", 20, 100000, 100000, 0, 1, -1, false, 0, 20},
        {"limit five", 5, 100000, 100000, 0, 1, -1, false, 0, 5},
        {"enemy dies in the last tick", 1, 100000, 100, 0, 1, -1, false, 0, 1},
        {"enemy dies in round one", 2, 100000, 100, 0, 1, -1, true, 3, 1},
        {"one hero dead", 20, 100000, 100, 1, 1, -1, true, 2, 1},
        {"three heroes dead", 20, 100000, 100, 3, 1, -1, true, 1, 1},
        {"win in round 5, within 4", 20, 100000, 450, 0, 3, 4, false, 0, 5},
        {"win in round 5, within 5", 20, 100000, 450, 0, 3, 5, true, 3, 5},
        {"two alive, three needed", 20, 100000, 100, 0, 2, 3, false, 0, 1},
        {"both dead", 20, 100, 100, 0, 1, -1, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightModel::destroyInstance();
        // Assigning a new recorder clears the counts of the previous case, while the address
        // handed to the machine stays the same.
        ui = RecordingFightUI();
        // The two poisoned heroes stand at positions 0 and 1; the dead ones start at 3, so the
        // groups don't overlap.
        for (int pos : {0, 1}) poison(hero(pos, cells({{"hp", c.heroHp}, {"curHp", c.heroHp}})));
        for (int i = 0; i < c.deadHeroes; ++i) hero(3 + i, cells({{"curHp", 0}}));
        poison(monster(0, cells({{"hp", c.enemyHp}, {"curHp", c.enemyHp}})));
        model()->setWinCondAndCount(c.winCond, c.winCount);
        if (machine != nullptr) machine->release();
        makeMachine()->setMaxRoundCount(c.rounds);
        run();
        EXPECT_EQ(ui.win, c.win);
        EXPECT_EQ(ui.stars, c.stars);
        EXPECT_EQ(ui.rounds, c.roundsPlayed);
    }
}

TEST_F(FightStateMachineTest, NothingRunsWithoutAScene) {
    hero(0, tough());
    monster(0, tough());
    FightStateMachine* bare = makeMachine();
    bare->setFightUI(nullptr);
    bare->start();
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(bare->getCurrentState(), FightStateMachine::FIGHT_START);
    EXPECT_EQ(model()->getRoundCount(), 0);
}

TEST_F(FightStateMachineTest, AResumeAfterTheEndChangesNothing) {
    poison(hero(0, cells({{"curHp", 100}})));
    monster(0, tough());
    run();
    machine->resume();
    machine->fightProcess();
    EXPECT_EQ(machine->getCurrentState(), FightStateMachine::WAIT);
    EXPECT_EQ(ui.fightEnds, 1);
}

TEST_F(FightStateMachineTest, AutoFightBeforeStartSpendsTheReplysPoints) {
    // The scene turns automatic fight on before start(): my AI runs at once on the reply's
    // skill points (40 here), and the first round then sets 20.
    hero(0, tough({{"a_sklID", 6}}));
    monster(0, tough());
    model()->setMyTotalSp(40);
    std::vector<int> points;
    ui.atRoundStart = [&](int) { points.push_back(model()->getMyTotalSp()); };
    makeMachine()->setAutoFight(true);
    // Skill 6 costs 40, which the 20 points of round one could not pay. That it is active already
    // shows setAutoFight() acting on the 40 points before start().
    EXPECT_TRUE(model()->getHeroByIndex(0)->getActiveSkill()->isActived());
    machine->setMaxRoundCount(1);
    run();
    EXPECT_EQ(moves(1), (std::vector<Move>{{0, 0, 6}}));
    EXPECT_EQ(points, (std::vector<int>{20}));
}

TEST_F(FightStateMachineTest, TheSeedIsLoggedOnceAndDebugLinesFollowTheSwitch) {
    for (const bool debug : {true, false}) {
        SCOPED_TRACE(debug);
        FightModel::destroyInstance();
        ui = RecordingFightUI();
        log.clear();
        engine::setDebugLogging(debug);
        FightRandom::seed(4242);
        hero(0, tough());
        monster(0, tough());
        if (machine != nullptr) machine->release();
        makeMachine()->setMaxRoundCount(1);
        run();
        EXPECT_EQ(log.count("Fight Start!"), 1u);
        EXPECT_EQ(log.count("Fight seed: 4242"), 1u);
        EXPECT_EQ(log.contains("Turn Start!"), debug);
        EXPECT_EQ(log.contains("finalDodge="), debug);
    }
    // The switch is global and the last pass turned it off, so it goes back on for later tests.
    engine::setDebugLogging(true);
}
