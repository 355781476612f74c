// Update archives come from the network: any bytes must be read or refused without a fault.
#include "engine/ZipArchive.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// minizip reads from files, so each input goes through one scratch file, under TMPDIR:
// minizip seeks and reads a few bytes at a time, a system call each, which costs least
// where fuzz-run puts the run (in memory, removed with it).
const std::string& scratchPath() {
    static const std::string path = [] {
        const char* folder = std::getenv("TMPDIR");
        std::string name = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") +
                           "/fuzz-zip-archive-XXXXXX";
        const int fd = mkstemp(name.data());
        if (fd >= 0) close(fd);
        return name;
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* file = std::fopen(scratchPath().c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    engine::ZipArchive archive;
    if (!archive.open(scratchPath())) return 0;
    uint64_t count = 0;
    if (!archive.getEntryCount(count)) return 0;
    char buffer[8192];
    size_t budget = 4 * 1024 * 1024;  // a small input may claim a huge entry
    for (uint64_t i = 0; i < count && i < 256; ++i) {
        if (i > 0 && !archive.goToNextEntry()) break;
        engine::ZipEntryInfo info;
        if (!archive.getCurrentEntryInfo(info) || !archive.openCurrentEntry()) continue;
        int read = 0;
        while (budget > 0 && (read = archive.readCurrentEntry(buffer, sizeof buffer)) > 0) {
            budget -= std::min(budget, static_cast<size_t>(read));
        }
        archive.closeCurrentEntry();
    }
    return 0;
}
