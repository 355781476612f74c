#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class ZipArchive;
}

// Unpacks a zip archive below a folder, all or nothing: every entry name is checked
// before anything is written, the entries go to a staging folder inside the
// destination, and they are moved into place only once all of them were written and
// passed their checksum. A failed or refused archive leaves the destination as it was.
// An archive whose entries would expand past 64 times its own size (at most 1 GiB) is
// refused: by the sizes it declares before anything is written, by the bytes it yields
// while it is written.
class ArchiveUnpacker {
public:
    static constexpr const char* kStagingFolder = ".unpacking/";
    static constexpr uint64_t kExpansionFactor = 64;
    static constexpr uint64_t kExpansionCeiling = 1ull << 30;

    // `destination` ends with "/". `stop`, when given, is polled between reads and
    // ends the work as a failure once set.
    ArchiveUnpacker(std::string archivePath, std::string destination, const std::atomic<bool>* stop = nullptr);

    bool unpack();

private:
    bool checkEntryNames(engine::ZipArchive& archive, uint64_t count);
    bool withinExpansionLimit(uint64_t bytes) const;
    bool extractEntries(engine::ZipArchive& archive, uint64_t count);
    bool extractFile(engine::ZipArchive& archive, const std::string& name);
    // Every staged path relative to the staging folder, folders ending with "/",
    // parents before their contents.
    std::vector<std::string> stagedPaths() const;
    bool destinationsAreFree(const std::vector<std::string>& paths) const;
    bool moveIntoPlace(const std::vector<std::string>& paths) const;
    bool createFolder(const std::string& path) const;
    bool stopped() const;

    std::string mArchivePath;
    std::string mDestination;
    std::string mStaging;
    const std::atomic<bool>* mStop;
    uint64_t mExpansionLimit = 0;
    uint64_t mExtracted = 0;
};
