// The seven-day panel built with 30 rows, each row read from the row layout file as the panel
// does, against the same list emptied and given 30 clones of one row read once, each with the
// same reward icons. The layouts come from the sample resources (resources/ beside build/);
// before timing, the panel must show its 30 rows.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchmarkRatio.h"
#include "OperateActivity/OperateActModel.h"
#include "OperateActivity/Screens/OperateActLayer.h"
#include "OperateActivity/Screens/OperatePanelRows.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "support/peers/TableFolder.h"

namespace {

// Sets up an operations screen with one activity of 30 tasks, then times two ways of filling its
// seven-day list. World's constructor writes the tables, feeds two JSON replies to the model and
// builds the panel once as a check; main triggers this before any timing. Both benchmarks then
// work on the same layer and the same list, so each must clear or rebuild what the other left
// there. Both drain the autorelease pool inside the timed loop, so freeing the old rows is part of
// the cost.
constexpr int kRows = 30;

struct World {
    World() {
        // The program lives in build/<preset>/ of the source tree.
        const std::filesystem::path resources =
            std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / "resources";
        // Checked up front, because both benchmarks read the row layout from this folder.
        if (!std::filesystem::exists(resources / OperateActLayer::kRowFile)) fail("no sample resources");
        engine::FileUtils::getInstance()->addSearchPath(resources.string() + "/");
        // The three ids are the ones the tasks below give as rewards.
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemTyp,itemName,resId,itemQua\n11001,9,Gold,11001,4\n"
                                 "11002,9,Coin,11002,3\n1001,1,Potion,1001,1\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10150,days\n20236,Log in for \n");
        DataManager::destroyInstance();
        layer = OperateActLayer::create();
        if (layer == nullptr) fail("no operations screen");
        // Holds a reference of its own, so the layer outlives the pool drains in the benchmarks;
        // the destructor gives it back.
        layer->retain();
        std::string tasks;
        // Tasks get the ids 1001 to 1030, and their actTyp 101 is the id of the one activity in
        // the reply below. Day 2 gives id 1002 with amount1 "2", sent as a string. The comma goes
        // before every task but the first, which keeps the array valid JSON.
        for (int day = 1; day <= kRows; ++day) {
            tasks += std::string(day > 1 ? "," : "") + R"({"id":)" + std::to_string(1000 + day) +
                     R"(,"actTyp":101,"amount1":")" + std::to_string(day) + R"(","reward":"11001;50|1001;2|11002;9"})";
        }
        Json::Value supplement;
        reply::parse(R"({"ActiveTimeList":[{"id":101,"tips":"Login","actTyp":1,"tag":1,"timeTyp":3,"openTime":0,)"
                     R"("endTime":2000000000,"disappear":0}],"ActiveInfoList":[)" +
                         tasks + "]}",
                     supplement);
        Json::Value progress;
        reply::parse(R"({"loginTimes":12,"actTyp1":[1001,1002]})", progress);
        OperateActModel* model = OperateActModel::getInstance();
        // The tasks go in before the progress, which refers to two of them by id, 1001 and 1002.
        model->parseOprateSuppleMentTable(supplement);
        model->parseOprateActInfo(progress);
        build();
        if (layer->getUi().svSeven->getItems().size() != static_cast<size_t>(kRows)) fail("the panel lacks rows");
    }
    // Runs at program exit, since world() holds a static object. The layer is released before the
    // model and the layout reader are destroyed, and the table folder goes last, as a member.
    ~World() {
        layer->release();
        OperateActModel::destroyInstance();
        engine::ui::LayoutReader::destroyInstance();
    }
    // Aborting ends the program without unwinding, so a half-built World is never torn down, and
    // the constructor can use what it has checked without another test.
    static void fail(const char* why) {
        std::fprintf(stderr, "%s\n", why);
        std::abort();
    }
    // Clears the flag before each call, so that updateSevenInfo does not find the panel marked as
    // built. The activity must already be in the model, as its pointer is used unchecked.
    void build() {
        layer->searchActivyByType(1)->panelBuilt = false;
        layer->updateSevenInfo();
    }

    TableFolder folder;
    OperateActLayer* layer = nullptr;
};

World& world() {
    static World w;
    return w;
}

void BuildSevenDayPanel(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.build();
        // As a frame ends: the rows removed are freed.
        engine::PoolManager::getInstance()->drain();
    }
}

void CloneOneRow(benchmark::State& state) {
    World& w = world();
    engine::ui::ListView* list = w.layer->getUi().svSeven;
    // Copied before the loop, so the lookup is not timed.
    const std::vector<OPERATE_ACT_INFO_ITEM> tasks = w.layer->searchActivyByType(1)->infos;
    for (auto _ : state) {
        // The list still holds 30 rows from the constructor, the other benchmark or the last
        // iteration; without this it would grow by 30 each time.
        list->removeAllItems();
        // Read once per iteration, so the baseline costs one layout read and 30 clones. This row
        // only serves as the pattern and is never put in the list itself.
        engine::ui::Widget* row =
            engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(OperateActLayer::kRowFile);
        for (const OPERATE_ACT_INFO_ITEM& task : tasks) {
            engine::ui::Widget* copy = row->clone();
            fillRewardSlots(copy, "Pnl_item", task.rewards, 0.8f, true);
            list->pushBackCustomItem(copy);
        }
        list->refreshView();
        // Has to come after the cloning loop, because the drain may free the pattern row.
        engine::PoolManager::getInstance()->drain();
    }
}

BENCHMARK(BuildSevenDayPanel)->Unit(benchmark::kMillisecond);
BENCHMARK(CloneOneRow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    initializeRepeated(&argc, argv);
    // Built here so that a missing resource or a wrong row count stops the program before any
    // benchmark starts.
    world();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("the seven-day panel of 30 rows read from their file against 30 clones of one row",
                        "BuildSevenDayPanel", "CloneOneRow", "within 3");
    benchmark::Shutdown();
    return 0;
}
