#include "BattleFixture.h"

#include <cstdint>
#include <string>

#include "FightModule/FightStateMachine.h"
#include "engine/Director.h"
#include "support/FreshEngine.h"
#include "RecordingFightUI.h"

namespace {

// 64-bit FNV-1a over lines, each ended by a newline.
class LineHash {
public:
    void add(const std::string& line) {
        for (const char c : line + "\n") mHash = (mHash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }
    uint64_t value() const { return mHash; }

private:
    uint64_t mHash = 0xCBF29CE484222325ULL;
};

struct Pinned {
    int perSide;
    long seed;
    bool debug;
    size_t traceLines;
    long draws;
    uint64_t traceHash;
    uint64_t logHash;
};

// Whole fights with every kind the engine runs (a poisoning normal hit, an active skill on a
// row that lowers its defence and raises the user's attack, rushes, round-start heals,
// hit-count drains, HP no one gets through) whose every scene call, every draw, the last HP
// and the debug log are pinned, so that a change to the engine that moves any of it shows.
class FightPinTest : public BattleTest, public ::testing::WithParamInterface<Pinned> {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        support::freshEngine();
        tables.skill(1, {{"staTyp", "1"}, {"cCmb", "3"}, {"cDmgCoe", "1.4"}, {"mBufID", "1"}})
            .skill(2, {{"sklTyp", "2"}, {"sp", "40"}, {"skl_cd", "2"}, {"mRngTyp", "5"}, {"dmgCoe", "0.6"},
                       {"mBufID", "2"}, {"sTarTyp", "2"}, {"sRngmTyp", "11"}, {"sBufID", "3"}})
            .skill(3, {{"sklTyp", "3"}, {"preTyp", "1"}, {"pstTyp", "2"}, {"cmb", "2"}})
            .skill(4, {{"sklTyp", "5"}, {"triTyp", "1"}, {"dmgTyp", "2"}, {"attrType", "2"}, {"dmgCoe", "0.05"},
                       {"mTarTyp", "2"}, {"mRngTyp", "14"}})
            .skill(5, {{"sklTyp", "5"}, {"triTyp", "4"}, {"triAmn", "6"}, {"mRngTyp", "5"}, {"mBufID", "4"}})
            .buff(1, {{"bufTyp", "11"}, {"bufPrb", "0.4"}, {"rnd", "3"}, {"factorA", "-0.1"}})
            .buff(2, {{"bufTyp", "15"}, {"bufPrb", "0.5"}, {"factorB", "-0.1"}, {"gainTpy", "2"}})
            .buff(3, {{"bufTyp", "5"}, {"mbufTyp", "1"}, {"priority", "2"}, {"factorA", "0.2"}})
            .buff(4, {{"bufTyp", "10"}, {"quoValType", "6"}, {"factorA", "0.1"}, {"rnd", "1"}});
        writeTables();
    }
    void TearDown() override {
        FightRandom::setSource({});
        engine::setDebugLogging(true);
        BattleTest::TearDown();
    }

    static Json::Value lineUp(int count) {
        Json::Value list(Json::arrayValue);
        for (int pos = 0; pos < count; ++pos) {
            list.append(fightjson::fighter(
                pos, cells({{"atkID", 1}, {"a_sklID", 2}, {"p1_sklID", 3}, {"p3_sklID", pos % 2 == 0 ? 4 : 5},
                            {"atk", 900 + 50 * pos}, {"pdd", 300}, {"mdd", 200}, {"atkTyp", 1 + pos % 2},
                            {"tagTyp", 1 + pos % 3}, {"hp", Json::Int64(4000000000LL)},
                            {"curHp", Json::Int64(4000000000LL)}, {"criPrb", 0.2}, {"ctrPrb", 0.3},
                            {"miss", 0.08}})));
        }
        return list;
    }
};

TEST_P(FightPinTest, EveryCallDrawAndLogLineStaysPut) {
    const Pinned& pin = GetParam();
    engine::setDebugLogging(pin.debug);
    FightRandom::seed(pin.seed);
    long draws = 0;
    FightRandom::setSource([&draws] {
        ++draws;
        return lrand48();
    });
    FightController::getInstance()->parseHeroList(fightjson::heroes(lineUp(pin.perSide), 0, 10));
    FightController::getInstance()->praseMonsterList(fightjson::monsters(lineUp(pin.perSide), 0, 10));
    RecordingFightUI ui;
    FightStateMachine* machine = FightStateMachine::create();
    machine->retain();
    machine->setFightUI(&ui);
    machine->setAutoFight(true);
    machine->start();
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    machine->release();

    LineHash trace;
    for (const std::string& line : ui.trace) trace.add(line);
    for (const auto* list : {&model()->getHeroList(), &model()->getMonsterList()}) {
        for (Fighter* f : *list) trace.add(std::to_string(f->getCurrHP()));
    }
    LineHash logged;
    for (const std::string& line : log.lines()) logged.add(line);
    EXPECT_EQ(ui.fightEnds, 1);
    EXPECT_EQ(ui.rounds, 20);
    EXPECT_EQ(ui.trace.size(), pin.traceLines);
    EXPECT_EQ(draws, pin.draws);
    EXPECT_EQ(trace.value(), pin.traceHash);
    EXPECT_EQ(logged.value(), pin.logHash);
}

INSTANTIATE_TEST_SUITE_P(
    Fights, FightPinTest,
    ::testing::Values(Pinned{6, 20261231, true, 679, 2859, 18369538429746597855ULL, 878186917212141567ULL},
                      Pinned{9, 20261231, true, 959, 3782, 6166376612174819673ULL, 4574749778676104608ULL},
                      Pinned{9, 7, false, 962, 3776, 14397429075331716579ULL, 1107487493725313907ULL}),
    [](const ::testing::TestParamInfo<Pinned>& info) {
        return std::to_string(info.param.perSide) + "v" + std::to_string(info.param.perSide) + "Seed" +
               std::to_string(info.param.seed) + (info.param.debug ? "Debug" : "");
    });

}  // namespace
