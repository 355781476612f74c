// MD5 of a 64 MiB file against Debian's md5sum on the same file, in the same run.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchmarkRatio.h"
#include "Utils/Crypto/MD5Checksum.h"

// Fills a temporary file once, then times two ways of hashing it: starting md5sum as a child
// process, and calling MD5Checksum::GetMD5 inside this process. Both benchmarks take the path from
// benchFile() ahead of their timed loops, so creating the file is not counted. The in-process one
// also asks md5sum for the digest beforehand and stops with an error on a mismatch. The reporter
// that was handed to the runs then prints the ratio of the two.
extern char** environ;

namespace {

constexpr size_t kFileSize = 64u << 20;

struct BenchFile {
    BenchFile() {
        // The process id in the name keeps two runs at the same time from writing over each
        // other's file.
        path = (std::filesystem::temp_directory_path() / ("vardel-md5-" + std::to_string(getpid()) + ".bin")).string();
        std::string chunk(1 << 20, '\0');
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // Writes 64 chunks of 1 MiB. kFileSize must stay a multiple of the chunk size, or the file
        // would be longer than the byte count the benchmarks report.
        for (size_t written = 0; written < kFileSize; written += chunk.size()) {
            for (size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>((written + i) * 2654435761u >> 13);
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        }
    }
    ~BenchFile() { std::remove(path.c_str()); }
    std::string path;
};

// The object is static, so the file is made on the first call and removed at normal exit, after
// main has returned.
BenchFile& benchFile() {
    static BenchFile file;
    return file;
}

// md5sum's digest of the file, read from its output; empty when it cannot run.
std::string md5sumDigest(const std::string& path) {
    const std::string command = "md5sum '" + path + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::string();
    char line[128] = {};
    const bool read = std::fgets(line, sizeof(line), pipe) != nullptr;
    pclose(pipe);
    // md5sum prints the 32 hex digits first and the file name after them, so the rest of the line
    // is dropped.
    return read ? std::string(line, 32) : std::string();
}

// Runs md5sum with its output thrown away; false when it failed.
bool runMd5sum(const std::string& path) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // The argument array takes non-const pointers, so the name and the path are copied into
    // writable storage.
    char program[] = "md5sum";
    std::string file = path;
    char* argv[] = {program, file.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;
    int status = 0;
    // Waiting makes the timed call last until md5sum has finished, and reaps the child so that
    // iterations leave no zombies.
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Md5sum(benchmark::State& state) {
    const std::string& path = benchFile().path;
    for (auto _ : state) {
        if (!runMd5sum(path)) {
            state.SkipWithError("md5sum did not run");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

void MD5ChecksumOfFile(benchmark::State& state) {
    const std::string& path = benchFile().path;
    const std::string expected = md5sumDigest(path);
    for (auto _ : state) {
        const std::string digest = MD5Checksum::GetMD5(path);
        // Without a digest from md5sum the comparison is skipped and the timing still runs.
        if (!expected.empty() && digest != expected) {
            state.SkipWithError("digest differs from md5sum");
            break;
        }
        benchmark::DoNotOptimize(digest.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

// Wall time is needed here: md5sum's work is done in a child, which this process's own CPU time
// does not include.
BENCHMARK(Md5sum)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MD5ChecksumOfFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    initializeRepeated(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("MD5 of a 64 MiB file vs md5sum (time)", "MD5ChecksumOfFile", "Md5sum", "<= 1.1");
    benchmark::Shutdown();
    return 0;
}
