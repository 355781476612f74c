// Whole fights without a screen: a 6 against 6 and a 9 against 9 that runs all 20 rounds
// (normal hits that may poison, active skills on a row that lower its defence and raise
// the user's attack, rushes, round-start heals and hit-count drains, HP no one gets through), on the
// seeded generator with debug logging off. The same run splits the cost of a fight into
// its debug logging, its masked value accesses and its buffs. Figures are CPU time; they
// include the counting wrappers' one extra call per masked access.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "FightModule/AbstractBuff.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightRandom.h"
#include "FightModule/FightStateMachine.h"
#include "FightModule/Fighter.h"
#include "FightModule/IFightUI.h"
#include "Utils/Crypto/MaskedValue.h"
#include "Utils/Tables/DataManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "support/peers/FightTables.h"
#include "support/peers/LastingFight.h"
#include "support/peers/TableFolder.h"
#include <benchmark/benchmark.h>

// The link wraps the masking calls and the buff factory (CMake: --wrap) so that one fight's
// accesses can be counted; outside a count the wrappers only pass the call on.
namespace {
bool gCounting = false;
long gMaskedInts = 0, gMaskedLongs = 0, gMaskedFloats = 0, gBuffsMade = 0;
}  // namespace

// Each wrapper counts its call while a count runs and hands it to the real function.
#define VARDEL_COUNTED(result, symbol, value, counter)                 \
    extern "C" result __real_##symbol(value, int, int);                \
    extern "C" result __wrap_##symbol(value v, int mask, int offset) { \
        counter += gCounting;                                          \
        return __real_##symbol(v, mask, offset);                       \
    }

VARDEL_COUNTED(int, _ZN10ValueCrypt10encryptIntEiii, int, gMaskedInts)
VARDEL_COUNTED(int, _ZN10ValueCrypt10decryptIntEiii, int, gMaskedInts)
VARDEL_COUNTED(long long, _ZN10ValueCrypt11encryptLongExii, long long, gMaskedLongs)
VARDEL_COUNTED(long long, _ZN10ValueCrypt11decryptLongExii, long long, gMaskedLongs)
VARDEL_COUNTED(float, _ZN10ValueCrypt12encryptFloatEfii, float, gMaskedFloats)
VARDEL_COUNTED(float, _ZN10ValueCrypt12decryptFloatEfii, float, gMaskedFloats)

extern "C" AbstractBuff* __real__ZN12AbstractBuff4makeEi(int);
extern "C" AbstractBuff* __wrap__ZN12AbstractBuff4makeEi(int id) {
    gBuffsMade += gCounting;
    return __real__ZN12AbstractBuff4makeEi(id);
}

namespace {

constexpr double kTargetMicros9v9 = 1000.0;

// A scene that only counts: the fight's cost, not the test's recording.
class CountingFightUI : public IFightUI {
public:
    void onFightStart() override {}
    void onRoundStart(std::vector<AssistFighterInfo>&) override { ++rounds; }
    void onAttack(SkillResultParam*, tagSKILL_EFFECT*) override { ++attacks; }
    void onChangeSide(FightSide, bool) override {}
    void onRoundEnd(RoundParam) override {}
    void onFightEnd(bool, int) override {}

    int rounds = 0;
    int attacks = 0;
};

struct Arena {
    Arena() {
        FightTables tables;
        lastingfight::addTables(tables);
        tables.writeTo(folder);
        engine::setDebugLogging(false);
        for (const int perSide : {6, 9}) {
            heroes[perSide] = fightjson::heroes(lastingfight::lineUp(perSide), 0, 10);
            monsters[perSide] = fightjson::monsters(lastingfight::lineUp(perSide), 0, 10);
        }
    }

    // A fresh model with both line-ups read from their fight-start JSON.
    void setUp(int perSide) {
        FightModel::destroyInstance();
        FightRandom::seed(20261231);
        FightController* controller = FightController::getInstance();
        controller->parseHeroList(heroes[perSide]);
        controller->praseMonsterList(monsters[perSide]);
    }

    // One fight from the line-ups to its end; the rounds it ran.
    int fight(int perSide) {
        setUp(perSide);
        CountingFightUI ui;
        FightStateMachine* machine = FightStateMachine::create();
        machine->retain();
        machine->setFightUI(&ui);
        machine->setAutoFight(true);
        machine->start();
        machine->fightProcess();
        machine->release();
        engine::PoolManager::getInstance()->drain();
        return ui.rounds;
    }

    TableFolder folder;
    std::map<int, Json::Value> heroes;
    std::map<int, Json::Value> monsters;
};

Arena& arena() {
    static Arena instance;
    return instance;
}

void Fight6v6(benchmark::State& state) {
    int rounds = 0;
    for (auto _ : state) rounds = arena().fight(6);
    state.counters["rounds"] = rounds;
    state.counters["fights/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void Fight9v9(benchmark::State& state) {
    int rounds = 0;
    for (auto _ : state) rounds = arena().fight(9);
    state.counters["rounds"] = rounds;
    state.counters["fights/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The share of a whole fight that reading its line-ups takes.
void LineUps9v9(benchmark::State& state) {
    for (auto _ : state) {
        arena().setUp(9);
        engine::PoolManager::getInstance()->drain();
    }
}

void Fight9v9DebugOn(benchmark::State& state) {
    engine::LogCapture swallow;
    engine::setDebugLogging(true);
    for (auto _ : state) {
        arena().fight(9);
        swallow.clear();
    }
    engine::setDebugLogging(false);
}

struct Counts {
    long ints, longs, floats, buffs;
};

Counts countOneFight() {
    arena();
    gMaskedInts = gMaskedLongs = gMaskedFloats = gBuffsMade = 0;
    gCounting = true;
    arena().fight(9);
    gCounting = false;
    return {gMaskedInts, gMaskedLongs, gMaskedFloats, gBuffsMade};
}

const Counts& counts() {
    static const Counts once = countOneFight();
    return once;
}

// As many masked accesses of each width as one fight makes, against plain ones.
void MaskedAccesses(benchmark::State& state) {
    const Counts& c = counts();
    MaskedValue<int> i(7);
    MaskedValue<long long> l(7);
    MaskedValue<float> f(0.5f);
    for (auto _ : state) {
        for (long n = 0; n < c.ints; ++n) benchmark::DoNotOptimize(i.get());
        for (long n = 0; n < c.longs; ++n) benchmark::DoNotOptimize(l.get());
        for (long n = 0; n < c.floats; ++n) benchmark::DoNotOptimize(f.get());
    }
}

void PlainAccesses(benchmark::State& state) {
    const Counts& c = counts();
    int i = 7;
    long long l = 7;
    float f = 0.5f;
    for (auto _ : state) {
        for (long n = 0; n < c.ints; ++n) benchmark::DoNotOptimize(i);
        for (long n = 0; n < c.longs; ++n) benchmark::DoNotOptimize(l);
        for (long n = 0; n < c.floats; ++n) benchmark::DoNotOptimize(f);
    }
}

// As many buffs as one fight hands out: made from their row, added to a fighter, released.
void BuffLifetimes(benchmark::State& state) {
    const Counts& c = counts();
    Fighter* bearer = Fighter::create();
    bearer->retain();
    bearer->setMaxHP(1000);
    bearer->setCurrHP(1000);
    for (auto _ : state) {
        for (long n = 0; n < c.buffs; ++n) {
            AbstractBuff* buff = AbstractBuff::make(1 + n % 4);
            bearer->addBuff(buff);
            buff->release();
            bearer->removeBuff(buff);
        }
    }
    bearer->release();
}

// Keeps every repetition's CPU time per iteration and gives the median of a benchmark's.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            std::string name = run.benchmark_name();
            name = name.substr(0, name.find('/'));
            mSeconds[name].push_back(run.cpu_accumulated_time / static_cast<double>(run.iterations));
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double median(const std::string& name) const {
        auto found = mSeconds.find(name);
        if (found == mSeconds.end() || found->second.empty()) return 0.0;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> mSeconds;
};

BENCHMARK(Fight6v6)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(Fight9v9)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(LineUps9v9)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(Fight9v9DebugOn)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(MaskedAccesses)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(PlainAccesses)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BuffLifetimes)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double fight9 = reporter.median("Fight9v9");
    const double fight6 = reporter.median("Fight6v6");
    if (fight6 > 0.0) std::printf("6v6: %.0f fights/s, %.1f us per fight\n", 1.0 / fight6, fight6 * 1e6);
    if (fight9 > 0.0) {
        std::printf("9v9, 20 rounds: %.0f fights/s, %.1f us per fight, %.3f of the %.0f us target\n", 1.0 / fight9,
                    fight9 * 1e6, fight9 * 1e6 / kTargetMicros9v9, kTargetMicros9v9);
        const Counts& c = counts();
        std::printf("one 9v9 fight: %ld masked int, %ld masked 64-bit, %ld masked float accesses, %ld buffs made\n",
                    c.ints, c.longs, c.floats, c.buffs);
        const double lineUps = reporter.median("LineUps9v9");
        if (lineUps > 0.0) {
            std::printf("9v9 line-ups read: %.1f us; the 20 rounds alone: %.1f us, %.3f of the target\n", lineUps * 1e6,
                        (fight9 - lineUps) * 1e6, (fight9 - lineUps) * 1e6 / kTargetMicros9v9);
        }
        const double debugOn = reporter.median("Fight9v9DebugOn");
        const double masked = reporter.median("MaskedAccesses");
        const double plain = reporter.median("PlainAccesses");
        const double buffs = reporter.median("BuffLifetimes");
        if (debugOn > 0.0)
            std::printf("share of a fight: logging (debug on - off) %.3f\n", (debugOn - fight9) / fight9);
        if (masked > 0.0 && plain > 0.0) std::printf("share of a fight: masking %.3f\n", (masked - plain) / fight9);
        if (buffs > 0.0) std::printf("share of a fight: buff allocation %.3f\n", buffs / fight9);
    }
    benchmark::Shutdown();
    return 0;
}
