// The lookups one hero selection of the training screen makes (the tree of five base
// drills with two child slots each, the panel of the selected child, the raise after a
// drill reply) over a ChildDrill table of 100 heroes × 5 base drills × 2 slots × 80 levels
// (80,000 rows): the store's linear scans against an index from id to the first row in
// table order. Before timing, both must give the same row for every id, duplicates
// included.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchmarkRatio.h"
#include "Train/TrainModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "support/peers/TableFolder.h"

namespace {

constexpr int kHeroes = 100, kBases = 5, kLevels = 80;
constexpr int kFirstHero = 41001;

struct World {
    World() {
        std::string base = "id,name,lockStar,lvMax,coeA,coeB,hp\n";
        for (int b = 11; b < 11 + kBases; ++b) base += std::to_string(b) + ",Base,1,80,2.0,10.0,5\n";
        folder.writePackageTable(DATA_BASE_DRILL, base);
        std::string child = "id,name,level,heroId,pos,basisId,lockLv,drillLv,lvMax,coin,hp,hpPrb\n";
        for (int h = kFirstHero; h < kFirstHero + kHeroes; ++h) {
            for (int b = 11; b < 11 + kBases; ++b) {
                for (int slot = 1; slot <= 2; ++slot) {
                    for (int level = 1; level <= kLevels; ++level) {
                        child += std::to_string(TrainModel::childRowId(h, slot, b, level)) + ",Child," +
                                 std::to_string(level) + "," + std::to_string(h) + "," + std::to_string(slot) + "," +
                                 std::to_string(b) + ",1,1,80," + std::to_string(level * 10) + ",7,0.01\n";
                    }
                }
            }
        }
        // A duplicated id: the lookups must give its first row.
        child += std::to_string(TrainModel::childRowId(kFirstHero, 1, 11, 1)) + ",Twin,1," +
                 std::to_string(kFirstHero) + ",1,11,1,1,80,999,7,0.01\n";
        folder.writePackageTable(DATA_CHILD_DRILL, child);
        DataManager::destroyInstance();
        store = TrainModel::getInstance();
        for (const train_childParam& row : store->getChildDrillList()) index.emplace(row.id, &row);
        for (const train_childParam& row : store->getChildDrillList()) {
            if (store->getSingleChildById(row.id) != indexed(row.id)) {
                std::fprintf(stderr, "the index and the scan disagree on %lld\n", static_cast<long long>(row.id));
                std::abort();
            }
        }
    }

    const train_childParam* indexed(int64_t id) const {
        const auto found = index.find(id);
        return found == index.end() ? nullptr : found->second;
    }

    TableFolder folder;
    TrainModel* store = nullptr;
    std::unordered_map<int64_t, const train_childParam*> index;
};

World& world() {
    static World w;
    return w;
}

// The ids one selection reads: every child slot of the tree at a mid level.
std::vector<int64_t> selectionIds(int hero) {
    std::vector<int64_t> ids;
    for (int b = 11; b < 11 + kBases; ++b) {
        for (int slot = 1; slot <= 2; ++slot) ids.push_back(TrainModel::childRowId(hero, slot, b, kLevels / 2));
    }
    return ids;
}

void SelectionByScan(benchmark::State& state) {
    World& w = world();
    int hero = kFirstHero;
    for (auto _ : state) {
        for (int64_t id : selectionIds(hero)) {
            benchmark::DoNotOptimize(w.store->getSingleChildById(id));      // tree button
            benchmark::DoNotOptimize(w.store->getSingleBaseByChildId(id));  // tree row
            benchmark::DoNotOptimize(w.store->getSingleChildById(id));      // panel
            benchmark::DoNotOptimize(w.store->getSingleChildById(id + 1));  // raise: the new row
            benchmark::DoNotOptimize(w.store->getSingleBaseByChildId(id + 1));
        }
        hero = kFirstHero + (hero - kFirstHero + 37) % kHeroes;
    }
}

void SelectionByIndex(benchmark::State& state) {
    World& w = world();
    int hero = kFirstHero;
    for (auto _ : state) {
        for (int64_t id : selectionIds(hero)) {
            benchmark::DoNotOptimize(w.indexed(id));
            const train_childParam* row = w.indexed(id);
            benchmark::DoNotOptimize(row != nullptr ? w.store->getSingleBaseById(row->basisId) : nullptr);
            benchmark::DoNotOptimize(w.indexed(id));
            const train_childParam* next = w.indexed(id + 1);
            benchmark::DoNotOptimize(next);
            benchmark::DoNotOptimize(next != nullptr ? w.store->getSingleBaseById(next->basisId) : nullptr);
        }
        hero = kFirstHero + (hero - kFirstHero + 37) % kHeroes;
    }
}

BENCHMARK(SelectionByScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(SelectionByIndex)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    initializeRepeated(&argc, argv);
    world();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("one hero selection's drill lookups, linear scan vs index", "SelectionByScan",
                        "SelectionByIndex", "report only");
    benchmark::Shutdown();
    TrainModel::destroyInstance();
    return 0;
}
