// Loading a realistic set of tables (80 files, 20 MiB of CSV) against deciphering the same
// files and only splitting their lines; lookups by id over growing tables.
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "BenchmarkRatio.h"
#include "Utils/Crypto/TEACrypt.h"
#include "Utils/Tables/DataTable.h"
#include "engine/FileUtils.h"
#include "support/peers/TableFolder.h"

namespace {

// A static TableSet writes the generated tables once and holds the cipher that the benchmarks
// share. The two file benchmarks go over the same names and report against the same count of CSV
// bytes, so their times can be divided by each other. LookupById adds a table of its own for each
// size and times searches alone.
constexpr int kTables = 80;
constexpr size_t kBytesPerTable = 256 * 1024;

// Rows shaped like the shipped tables: numbers, names, lists and quoted descriptions.
std::string tableCsv(int table) {
    std::string csv = "id,name,qua,icon,atk,hp,coe,reward,desc\n";
    char row[256];
    // The size is tested before each row, so a table passes 256 KiB by less than one row.
    for (int id = 1; csv.size() < kBytesPerTable; ++id) {
        // Keeps ids apart between tables while a table has fewer than 100,000 rows: table 3, row
        // 12 is 300012.
        const int n = table * 100000 + id;
        // The line break inside the description is written as a backslash and an n, not as a real
        // line feed. Each row thus stays on one line, which the splitting by memchr counts on.
        std::snprintf(row, sizeof(row),
                      "%d,Name %d,%d,icon_%d,%d,%d,0.%03d,%d,5|%d,3|%d,1,\"Line one, with a comma\\nline %d\"\n", n, n,
                      id % 6, n, 100 + id % 900, 3000 + id, id % 1000, n, n + 1, n + 2, id);
        csv += row;
    }
    return csv;
}

struct TableSet {
    TableSet() {
        for (int i = 0; i < kTables; ++i) {
            names.push_back("Bench" + std::to_string(i) + ".d");
            const std::string csv = tableCsv(i);
            // Counts the plain CSV, not the enciphered file.
            csvBytes += csv.size();
            folder.writePackageTable(names.back(), csv);
        }
        unsigned int words[4] = {TableFolder::key()[0], TableFolder::key()[1], TableFolder::key()[2],
                                 TableFolder::key()[3]};
        cipher.setKey(words);
    }

    TableFolder folder;
    std::vector<std::string> names;
    size_t csvBytes = 0;
    TEACrypt cipher;
};

TableSet& tableSet() {
    static TableSet set;
    return set;
}

void DecipherAndSplitLines(benchmark::State& state) {
    TableSet& set = tableSet();
    std::vector<std::string_view> lines;
    for (auto _ : state) {
        for (const std::string& name : set.names) {
            const std::string bytes = engine::FileUtils::getInstance()->getDataFromFile("Data/" + name);
            set.cipher.decrypt(bytes.data(), static_cast<unsigned int>(bytes.size()));
            const char* text = set.cipher.getBuffer();
            const size_t length = std::strlen(text);
            // Clearing keeps the vector's capacity, so it need not grow again for each file. The
            // views point into the cipher's buffer and may be read only until the cipher is
            // cleared below.
            lines.clear();
            for (size_t start = 0; start < length;) {
                const void* feed = std::memchr(text + start, '\n', length - start);
                // Text after the last line feed would be dropped; the generated tables end with
                // one.
                if (feed == nullptr) break;
                const size_t end = static_cast<size_t>(static_cast<const char*>(feed) - text);
                lines.emplace_back(text + start, end - start);
                start = end + 1;
            }
            benchmark::DoNotOptimize(lines.data());
            set.cipher.clear();
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * set.csvBytes));
}

void LoadEveryTable(benchmark::State& state) {
    TableSet& set = tableSet();
    std::vector<std::unique_ptr<DataTable>> tables;
    for (const std::string& name : set.names) {
        tables.push_back(std::make_unique<DataTable>());
        tables.back()->init(name.c_str(), &set.cipher);
    }
    size_t rows = 0;
    for (auto _ : state) {
        // Freeing the previous load is not part of loading.
        state.PauseTiming();
        // Without the reset, later iterations would find the tables already loaded.
        for (auto& table : tables) table->reset();
        state.ResumeTiming();
        // Starts again in each iteration, so the counter shows the rows of one load and not a sum.
        rows = 0;
        for (auto& table : tables) rows += table->getTableData().size();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * set.csvBytes));
}

void LookupById(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    TableSet& set = tableSet();
    std::string csv = "id,name\n";
    // Ids are multiples of three while the picks run from 0 to rows * 3, so about one search in
    // three finds a row and the rest time a miss.
    for (int id = 0; id < rows; ++id) csv += std::to_string(id * 3) + ",row\n";
    const std::string name = "Lookup" + std::to_string(rows) + ".d";
    set.folder.writePackageTable(name, csv);
    DataTable table;
    table.init(name.c_str(), &set.cipher);
    table.loadFile();

    // The fixed seed repeats the same picks from run to run, and drawing them ahead keeps the
    // generator out of the timing.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, rows * 3);
    std::vector<int> ids(4096);
    for (int& id : ids) id = pick(random);
    size_t i = 0;
    for (auto _ : state) {
        // The mask works because 4096 is a power of two: after index 4095 it goes back to 0.
        benchmark::DoNotOptimize(table.searchDataById(ids[i++ & 4095]));
    }
    state.SetComplexityN(rows);
}

BENCHMARK(DecipherAndSplitLines)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadEveryTable)->Unit(benchmark::kMillisecond);
// Runs 512, 4,096, 32,768 and 262,144 rows and fits the times to a logarithm of the row count.
BENCHMARK(LookupById)->RangeMultiplier(8)->Range(1 << 9, 1 << 18)->Complexity(benchmark::oLogN);

}  // namespace

int main(int argc, char** argv) {
    initializeRepeated(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double load = reporter.seconds("LoadEveryTable");
    if (load > 0.0) {
        // The size is in MiB but the speed in millions of bytes: 20 MiB in 0.1 s prints as about
        // 209.7 MB/s.
        std::printf("tables loaded: %d files, %.1f MiB of CSV, %.1f MB/s\n", kTables,
                    static_cast<double>(tableSet().csvBytes) / (1024.0 * 1024.0),
                    static_cast<double>(tableSet().csvBytes) / load / 1e6);
    }
    reporter.printRatio("table load (decipher + parse) vs decipher + line split", "LoadEveryTable",
                        "DecipherAndSplitLines", "<= 1.5");
    benchmark::Shutdown();
    return 0;
}
