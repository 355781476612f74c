// Our patcher against Debian's bspatch on one 20 MiB file with scattered changes, both
// timed in this run. "x_bspatch" is the patcher's time over bspatch's, called in-process as
// the host does (Patcher) and started as a process like bspatch (PatcherProcess). Peak
// memory is each one's peak resident set as a separate process (this program re-run with
// --apply-patch, and bspatch), less an idle run of this program, set against old + new size.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "UpgradeModule/Package/bspatch.h"
#include "engine/Log.h"
#include "support/peers/ChildProgram.h"

namespace {

constexpr size_t kOldSize = 20u << 20;
constexpr size_t kBlock = 64u << 10;

struct Workload {
    std::string dir, oldPath, newPath, patchPath;
    std::string fresh;
    bool ready = false;
};

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Like a package: compressed (random-looking) entries between stretches of text.
std::string packageLike(std::mt19937& random) {
    static const char* const words[] = {"hero ", "card ", "guild ", "tower ", "<entry id=", "\"1024\" ", "/>\n"};
    std::string bytes;
    bytes.reserve(kOldSize);
    for (size_t block = 0; bytes.size() < kOldSize; ++block) {
        if (block % 3 == 0) {
            while (bytes.size() < (block + 1) * kBlock) bytes += words[random() % 7];
        } else {
            for (size_t i = 0; i < kBlock; ++i) bytes += static_cast<char>(random() & 0xffu);
        }
    }
    bytes.resize(kOldSize);
    return bytes;
}

// Small edits every 256 KiB, with a few insertions and deletions between them.
std::string scatteredChanges(const std::string& old, std::mt19937& random) {
    std::string fresh;
    fresh.reserve(old.size() + (1u << 20));
    const size_t step = 256u << 10;
    for (size_t at = 0; at < old.size(); at += step) {
        std::string piece = old.substr(at, step);
        for (int edit = 0; edit < 16; ++edit) piece[random() % piece.size()] = static_cast<char>(random() & 0xffu);
        const size_t slot = at / step;
        if (slot % 10 == 3) piece.insert(piece.size() / 2, std::string(4096, static_cast<char>('a' + slot % 26)));
        if (slot % 10 == 7) piece.erase(piece.size() / 3, 2048);
        fresh += piece;
    }
    return fresh;
}

Workload& workload() {
    static Workload w = [] {
        Workload made;
        char pattern[] = "/tmp/vardel-bench-patcher-XXXXXX";
        if (!mkdtemp(pattern)) return made;
        made.dir = pattern;
        made.oldPath = made.dir + "/old.apk";
        made.newPath = made.dir + "/new.apk";
        made.patchPath = made.dir + "/update.patch";
        std::mt19937 random(2024);
        const std::string old = packageLike(random);
        made.fresh = scatteredChanges(old, random);
        writeFile(made.oldPath, old);
        writeFile(made.dir + "/fresh.apk", made.fresh);
        const ChildProgramResult diffed =
            runChildProgram({"bsdiff", made.oldPath, made.dir + "/fresh.apk", made.patchPath});
        made.ready = diffed.started && diffed.exitStatus == 0;
        return made;
    }();
    return w;
}

// A child's peak resident set counts its parent's at the time of the fork. So the program
// is started by a fresh, small copy of this one (--peak-of), which reports the peak.
double peakMiB(const Workload& w, const std::vector<std::string>& program) {
    const std::string report = w.dir + "/peak";
    std::vector<std::string> argv = {std::filesystem::read_symlink("/proc/self/exe"), "--peak-of", report};
    argv.insert(argv.end(), program.begin(), program.end());
    const ChildProgramResult run = runChildProgram(argv);
    if (!run.started || run.exitStatus != 0) return -1;
    return std::stod("0" + readFile(report)) / 1024.0;
}

int reportPeakOf(const char* report, char** program) {
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        execvp(program[0], program);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) < 0) return 1;
    std::ofstream(report, std::ios::trunc) << usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

double gBspatchSeconds = 0;

void DebianBspatch(benchmark::State& state) {
    Workload& w = workload();
    if (!w.ready) {
        state.SkipWithError("bsdiff could not make the patch (is Debian's bsdiff installed?)");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const ChildProgramResult run = runChildProgram({"bspatch", w.oldPath, w.newPath, w.patchPath});
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!run.started || run.exitStatus != 0) {
            state.SkipWithError("bspatch failed");
            return;
        }
    }
    if (readFile(w.newPath) != w.fresh) {
        state.SkipWithError("bspatch rebuilt a different file");
        return;
    }
    gBspatchSeconds = seconds / static_cast<double>(state.iterations());
    state.counters["peak_MiB"] = peakMiB(w, {"bspatch", w.oldPath, w.newPath, w.patchPath});
}

void Patcher(benchmark::State& state) {
    Workload& w = workload();
    if (!w.ready) {
        state.SkipWithError("bsdiff could not make the patch (is Debian's bsdiff installed?)");
        return;
    }
    const char* const argv[] = {"bspatch", w.oldPath.c_str(), w.newPath.c_str(), w.patchPath.c_str(), nullptr};
    double seconds = 0;
    for (auto _ : state) {
        engine::LogCapture quiet;
        const auto start = std::chrono::steady_clock::now();
        const int result = bspatch(argv);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (result != 0) {
            state.SkipWithError("patcher failed");
            return;
        }
    }
    if (readFile(w.newPath) != w.fresh) {
        state.SkipWithError("patcher rebuilt a different file");
        return;
    }
    const double mean = seconds / static_cast<double>(state.iterations());
    if (gBspatchSeconds > 0) state.counters["x_bspatch"] = mean / gBspatchSeconds;

    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const double idle = peakMiB(w, {self, "--idle"});
    const double peak = peakMiB(w, {self, "--apply-patch", w.oldPath, w.newPath, w.patchPath});
    const double oldPlusNew = static_cast<double>(kOldSize + w.fresh.size()) / (1 << 20);
    state.counters["old_new_MiB"] = oldPlusNew;
    state.counters["peak_MiB"] = peak - idle;
    state.counters["over_old_new_MiB"] = peak - idle - oldPlusNew;
}

// Like for like with bspatch: this program started as a process per patch, so both pay
// for the start-up.
void PatcherProcess(benchmark::State& state) {
    Workload& w = workload();
    if (!w.ready) {
        state.SkipWithError("bsdiff could not make the patch (is Debian's bsdiff installed?)");
        return;
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const ChildProgramResult run = runChildProgram({self, "--apply-patch", w.oldPath, w.newPath, w.patchPath});
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!run.started || run.exitStatus != 0) {
            state.SkipWithError("patcher process failed");
            return;
        }
    }
    const double mean = seconds / static_cast<double>(state.iterations());
    if (gBspatchSeconds > 0) state.counters["x_bspatch"] = mean / gBspatchSeconds;
}

// Registered in this order so the baseline has run when the patcher's ratios are taken.
BENCHMARK(DebianBspatch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(Patcher)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(PatcherProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--apply-patch") {
        engine::LogCapture quiet;
        const char* const args[] = {"bspatch", argv[2], argv[3], argv[4], nullptr};
        return bspatch(args) == 0 ? 0 : 1;
    }
    if (argc == 2 && std::string(argv[1]) == "--idle") return 0;
    if (argc >= 4 && std::string(argv[1]) == "--peak-of") return reportPeakOf(argv[2], argv + 3);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!workload().dir.empty()) std::filesystem::remove_all(workload().dir);
    return 0;
}
