// The operations screen's table activities from 200 OperateActivitySort rows and 5,000
// OperateActivity task rows (25 per activity, in shuffled id order), against one bare pass
// over the same task rows that reads each into its activity's group. Before timing, the
// build must give every activity its 25 tasks.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchmarkRatio.h"
#include "OperateActivity/OperateActTables.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "support/peers/TableFolder.h"

namespace {

// Writes both tables into a package folder, gets them through DataManager and times two ways of
// reading them. World's constructor does all the setup and aborts if a built activity has the
// wrong number of tasks. main calls world() ahead of the benchmarks, so neither the setup nor a
// failed check falls inside a timing. BuildActivities and GroupTaskRows then share the same two
// tables, and the reporter prints their ratio.
constexpr int kActivities = 200, kTasksEach = 25;

struct World {
    World() {
        std::string sorts =
            "id,tips,actTyp,tag,timeTyp,serverTime,serverTimeA,roleTime,openTime,endTime,sign,res,disappear,tips2,"
            "data\n";
        for (int a = 1; a <= kActivities; ++a) {
            sorts += std::to_string(a) + ",Activity," + std::to_string(7 + a % 5) + "," + std::to_string(a % 17) +
                     ",1,0,30,0,0,86400,0,501,0,Collect them,0\n";
        }
        folder.writePackageTable(DATA_ACTIVITY_SORT, sorts);
        std::string rows = "id,tips,actTyp,refTyp,amount1,amount2,price,actInfo,check,reward\n";
        // 37 and 200 share no factor, so each run of 200 rows gives every activity exactly one
        // task, and 25 runs give it 25. Rows 0, 1 and 6 go to activities 1, 38 and 23. An activity
        // count divisible by 37 would break the even split and fail the check below.
        for (int t = 0; t < kActivities * kTasksEach; ++t) {
            // Owners interleaved, as the shipped table mixes its lists.
            const int owner = 1 + (t * 37) % kActivities;
            // Here actTyp holds the owning activity's id, 1 to 200, while in the sort table above
            // it is a number from 7 to 11. The reward has no comma, which would start another
            // column.
            rows += std::to_string(10000 + t) + ",Task," + std::to_string(owner) + ",4," + std::to_string(t % 90) +
                    ",0,0,Reach the mark,0,11001;100|5001;2\n";
        }
        folder.writePackageTable(DATA_ACTIVITY, rows);
        // Dropped first, so that the tables are fetched from a manager created after both files
        // were written.
        DataManager::destroyInstance();
        DataManager* tables = DataManager::getInstance();
        sorts_ = tables->getDTOperateActivitySort();
        rows_ = tables->getDTOperateActivity();
        // Makes the same call, with the same flag, as the timed loop in BuildActivities.
        for (const OPERATE_ACT_SORT_ITEM& act : OperateActTables::build(*sorts_, *rows_, true)) {
            if (act.infos.size() != static_cast<size_t>(kTasksEach)) {
                std::fprintf(stderr, "activity %d has %zu tasks\n", act.id, act.infos.size());
                std::abort();
            }
        }
    }

    TableFolder folder;
    // Both pointers come from DataManager and are not freed here; main destroys the manager only
    // after the last benchmark has used them.
    DataTable* sorts_ = nullptr;
    DataTable* rows_ = nullptr;
};

World& world() {
    static World w;
    return w;
}

void BuildActivities(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) benchmark::DoNotOptimize(OperateActTables::build(*w.sorts_, *w.rows_, true));
}

void GroupTaskRows(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        // Created anew in each iteration, so the baseline also pays for allocating and freeing its
        // result, as BuildActivities does.
        std::unordered_map<int, std::vector<OPERATE_ACT_INFO_ITEM>> groups;
        for (const TableRows::Row& row : w.rows_->getTableData()) {
            // infoOf converts the row to the same item type the activities hold.
            groups[row.second.getIntData("actTyp")].push_back(OperateActTables::infoOf(row.second));
        }
        benchmark::DoNotOptimize(groups);
    }
}

BENCHMARK(BuildActivities)->Unit(benchmark::kMillisecond);
BENCHMARK(GroupTaskRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    initializeRepeated(&argc, argv);
    world();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("the table activities against one grouping pass over their task rows", "BuildActivities",
                        "GroupTaskRows", "within 2");
    benchmark::Shutdown();
    DataManager::destroyInstance();
    return 0;
}
