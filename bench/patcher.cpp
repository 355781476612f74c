// Our patcher against Debian's bspatch on one 20 MiB file with scattered changes, in
// interleaved repetitions of the same run; the figures are medians. Time is the patcher's
// over bspatch's, called in-process as the host does (Patcher) and started as a process like
// bspatch (PatcherProcess). Peak memory is each program's peak resident set as a separate
// process (this program re-run with --apply-patch, and bspatch) less that program's own run
// on a patch of a few bytes, set against old + new size.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "BenchmarkRatio.h"
#include "UpgradeModule/Package/bspatch.h"
#include "engine/Log.h"
#include "support/peers/ChildProgram.h"

namespace {

constexpr size_t kOldSize = 20u << 20;
constexpr size_t kBlock = 64u << 10;

struct Workload {
    std::string dir, oldPath, newPath, patchPath;
    // A patch of a few bytes: a program's idle run, its size at rest.
    std::string tinyOldPath, tinyNewPath, tinyPatchPath;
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
        made.tinyOldPath = made.dir + "/tiny-old.bin";
        made.tinyNewPath = made.dir + "/tiny-new.bin";
        made.tinyPatchPath = made.dir + "/tiny.patch";
        writeFile(made.tinyOldPath, "hero card guild");
        writeFile(made.dir + "/tiny-fresh.bin", "hero card tower");
        const ChildProgramResult tiny =
            runChildProgram({"bsdiff", made.tinyOldPath, made.dir + "/tiny-fresh.bin", made.tinyPatchPath});
        made.ready = diffed.started && diffed.exitStatus == 0 && tiny.started && tiny.exitStatus == 0;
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

// Started as separate processes: the figure is the program's own, not this one's.
double netPeakMiB(const Workload& w, const std::vector<std::string>& program) {
    std::vector<std::string> work = program, idle = program;
    work.insert(work.end(), {w.oldPath, w.newPath, w.patchPath});
    idle.insert(idle.end(), {w.tinyOldPath, w.tinyNewPath, w.tinyPatchPath});
    const double peak = peakMiB(w, work);
    const double rest = peakMiB(w, idle);
    return peak < 0 || rest < 0 ? -1 : peak - rest;
}

bool ready(benchmark::State& state) {
    if (workload().ready) return true;
    state.SkipWithError("bsdiff could not make the patches (is Debian's bsdiff installed?)");
    return false;
}

bool rebuilt(benchmark::State& state, const char* who) {
    if (readFile(workload().newPath) == workload().fresh) return true;
    state.SkipWithError((std::string(who) + " rebuilt a different file").c_str());
    return false;
}

void DebianBspatch(benchmark::State& state) {
    if (!ready(state)) return;
    const Workload& w = workload();
    for (auto _ : state) {
        const ChildProgramResult run = runChildProgram({"bspatch", w.oldPath, w.newPath, w.patchPath});
        if (!run.started || run.exitStatus != 0) {
            state.SkipWithError("bspatch failed");
            return;
        }
    }
    if (!rebuilt(state, "bspatch")) return;
    state.counters["net_peak_MiB"] = netPeakMiB(w, {"bspatch"});
}

// Called in-process, as the host does.
void Patcher(benchmark::State& state) {
    if (!ready(state)) return;
    const Workload& w = workload();
    const char* const argv[] = {"bspatch", w.oldPath.c_str(), w.newPath.c_str(), w.patchPath.c_str(), nullptr};
    engine::LogCapture quiet;
    for (auto _ : state) {
        if (bspatch(argv) != 0) {
            state.SkipWithError("patcher failed");
            return;
        }
    }
    if (!rebuilt(state, "patcher")) return;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    state.counters["net_peak_MiB"] = netPeakMiB(w, {self, "--apply-patch"});
}

// Like for like with bspatch: this program started as a process per patch, so both pay
// for the start-up.
void PatcherProcess(benchmark::State& state) {
    if (!ready(state)) return;
    const Workload& w = workload();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    for (auto _ : state) {
        const ChildProgramResult run = runChildProgram({self, "--apply-patch", w.oldPath, w.newPath, w.patchPath});
        if (!run.started || run.exitStatus != 0) {
            state.SkipWithError("patcher process failed");
            return;
        }
    }
    rebuilt(state, "patcher process");
}

BENCHMARK(DebianBspatch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Patcher)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(PatcherProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--apply-patch") {
        engine::LogCapture quiet;
        const char* const args[] = {"bspatch", argv[2], argv[3], argv[4], nullptr};
        return bspatch(args) == 0 ? 0 : 1;
    }
    if (argc >= 4 && std::string(argv[1]) == "--peak-of") return reportPeakOf(argv[2], argv + 3);
    initializeRepeated(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double bspatchSeconds = reporter.seconds("DebianBspatch");
    const double inProcess = reporter.seconds("Patcher");
    const double process = reporter.seconds("PatcherProcess");
    if (bspatchSeconds > 0.0 && inProcess > 0.0 && process > 0.0) {
        std::printf("patcher vs bspatch (time): called in-process %.3f, started as a process %.3f (bspatch %.0f ms)\n",
                    inProcess / bspatchSeconds, process / bspatchSeconds, bspatchSeconds * 1e3);
    }
    const double ours = reporter.counter("Patcher", "net_peak_MiB");
    const double theirs = reporter.counter("DebianBspatch", "net_peak_MiB");
    if (ours > 0.0 && theirs > 0.0) {
        std::printf("peak memory net of each program's idle run: patcher %.1f MiB, bspatch %.1f MiB, old + new %.1f MiB; "
                    "patcher vs bspatch %.3f\n",
                    ours, theirs, static_cast<double>(kOldSize + workload().fresh.size()) / (1 << 20), ours / theirs);
    }
    benchmark::Shutdown();
    if (!workload().dir.empty()) std::filesystem::remove_all(workload().dir);
    return 0;
}
