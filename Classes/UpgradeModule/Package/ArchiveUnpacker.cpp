#include "UpgradeModule/Package/ArchiveUnpacker.h"

#include "UpgradeModule/Package/UpdateNames.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ZipArchive.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

namespace {

const size_t kCopyBuffer = 8192;

// The staging folder's own name, as an archive might use it.
bool isStagingName(const std::string& name) {
    const std::string asFolder = name.back() == '/' ? name : name + "/";
    return asFolder.compare(0, std::strlen(ArchiveUnpacker::kStagingFolder), ArchiveUnpacker::kStagingFolder) == 0;
}

std::string withoutTrailingSlash(const std::string& path) {
    return !path.empty() && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
}

// Removes the staging folder and what it holds; anything else under its name (a link, a
// file) is removed itself, never followed.
void removeStaging(const std::string& staging) {
    const std::string path = withoutTrailingSlash(staging);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return;
    if (S_ISDIR(info.st_mode)) {
        engine::FileUtils::getInstance()->removeDirectory(path);
    } else if (::unlink(path.c_str()) != 0) {
        engine::log("can not remove %s", path.c_str());
    }
}

}  // namespace

ArchiveUnpacker::ArchiveUnpacker(std::string archivePath, std::string destination, const std::atomic<bool>* stop)
    : mArchivePath(std::move(archivePath)),
      mDestination(std::move(destination)),
      mStaging(mDestination + kStagingFolder),
      mStop(stop) {}

bool ArchiveUnpacker::unpack() {
    struct stat packed {};
    const uint64_t archiveSize = ::stat(mArchivePath.c_str(), &packed) == 0 ? static_cast<uint64_t>(packed.st_size) : 0;
    mExpansionLimit = std::min(archiveSize * kExpansionFactor, kExpansionCeiling);
    mExtracted = 0;
    engine::ZipArchive archive;
    if (!archive.open(mArchivePath)) {
        engine::log("can not open downloaded zip file %s", mArchivePath.c_str());
        return false;
    }
    uint64_t count = 0;
    if (!archive.getEntryCount(count)) {
        engine::log("can not read file global info of %s", mArchivePath.c_str());
        return false;
    }
    if (!checkEntryNames(archive, count)) return false;

    // A staging folder left by an interrupted run holds nothing anyone needs.
    removeStaging(mStaging);
    if (!createFolder(mStaging)) return false;
    engine::log("start uncompressing");
    bool done = extractEntries(archive, count);
    archive.close();
    if (done) {
        const std::vector<std::string> paths = stagedPaths();
        done = destinationsAreFree(paths) && moveIntoPlace(paths);
    }
    removeStaging(mStaging);
    if (done) engine::log("end uncompressing");
    return done;
}

namespace {

// Walks the entries in order; false at the first one that cannot be read or that `visit` refuses.
bool forEachEntry(engine::ZipArchive& archive, uint64_t count,
                  const std::function<bool(const engine::ZipEntryInfo&)>& visit) {
    for (uint64_t i = 0; i < count; ++i) {
        if (!(i == 0 ? archive.goToFirstEntry() : archive.goToNextEntry())) {
            engine::log("can not read next file");
            return false;
        }
        engine::ZipEntryInfo info;
        if (!archive.getCurrentEntryInfo(info)) {
            engine::log("can not read file info");
            return false;
        }
        if (!visit(info)) return false;
    }
    return true;
}

}  // namespace

bool ArchiveUnpacker::checkEntryNames(engine::ZipArchive& archive, uint64_t count) {
    uint64_t declared = 0;
    return forEachEntry(archive, count, [this, &declared](const engine::ZipEntryInfo& info) {
        if (!UpdateNames::isSafeEntryName(info.name) || isStagingName(info.name)) {
            engine::log("refusing the archive %s: entry \"%s\" would not stay in the update folder",
                        mArchivePath.c_str(), UpdateNames::printable(info.name.substr(0, 200)).c_str());
            return false;
        }
        declared += std::min(info.uncompressedSize, kExpansionCeiling + 1);
        return withinExpansionLimit(declared);
    });
}

bool ArchiveUnpacker::withinExpansionLimit(uint64_t bytes) const {
    if (bytes <= mExpansionLimit) return true;
    engine::log("refusing the archive %s: its entries would expand past %llu bytes", mArchivePath.c_str(),
                static_cast<unsigned long long>(mExpansionLimit));
    return false;
}

bool ArchiveUnpacker::extractEntries(engine::ZipArchive& archive, uint64_t count) {
    return forEachEntry(archive, count, [this, &archive](const engine::ZipEntryInfo& info) {
        if (stopped()) return false;
        return info.isDirectory() ? createFolder(mStaging + info.name) : extractFile(archive, info.name);
    });
}

bool ArchiveUnpacker::extractFile(engine::ZipArchive& archive, const std::string& name) {
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
        const std::string parent = mStaging + name.substr(0, slash + 1);
        if (!engine::FileUtils::getInstance()->isDirectoryExist(parent)) {
            if (!createFolder(parent)) return false;
            engine::log("create directory %s", parent.c_str());
        }
    }
    if (!archive.openCurrentEntry()) {
        engine::log("can not open file %s", name.c_str());
        return false;
    }
    const std::string target = mStaging + name;
    std::FILE* out = std::fopen(target.c_str(), "wb");
    if (out == nullptr) {
        engine::log("can not open destination file %s", target.c_str());
        archive.closeCurrentEntry();
        return false;
    }
    char buffer[kCopyBuffer];
    bool copied = true;
    while (copied) {
        if (stopped()) {
            copied = false;
            break;
        }
        const int got = archive.readCurrentEntry(buffer, sizeof(buffer));
        if (got == 0) break;
        if (got > 0) mExtracted += static_cast<uint64_t>(got);
        if (got < 0) {
            engine::log("can not read zip file %s, error code is %d", name.c_str(), got);
            copied = false;
        } else if (!withinExpansionLimit(mExtracted)) {
            copied = false;
        } else if (std::fwrite(buffer, 1, static_cast<size_t>(got), out) != static_cast<size_t>(got)) {
            engine::log("can not write %s", target.c_str());
            copied = false;
        }
    }
    if (std::fclose(out) != 0 && copied) {
        engine::log("can not write %s", target.c_str());
        copied = false;
    }
    // Closing checks the entry's CRC once it was read to its end.
    const bool intact = archive.closeCurrentEntry();
    if (copied && !intact) {
        engine::log("archive entry %s is damaged", name.c_str());
        copied = false;
    }
    return copied;
}

std::vector<std::string> ArchiveUnpacker::stagedPaths() const {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    const fs::path root = withoutTrailingSlash(mStaging);
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        std::string relative = it->path().lexically_relative(root).string();
        if (it->is_directory(error)) relative += "/";
        paths.push_back(relative);
    }
    return paths;
}

bool ArchiveUnpacker::destinationsAreFree(const std::vector<std::string>& paths) const {
    for (const std::string& relative : paths) {
        const std::string target = withoutTrailingSlash(mDestination + relative);
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0) continue;
        const bool isFolder = relative.back() == '/';
        // A folder reached through a link could lead anywhere; a file can't replace a folder.
        const bool usable = isFolder ? S_ISDIR(info.st_mode) : !S_ISDIR(info.st_mode);
        if (!usable) {
            engine::log("can not put %s in place: something else is there", target.c_str());
            return false;
        }
    }
    return true;
}

bool ArchiveUnpacker::moveIntoPlace(const std::vector<std::string>& paths) const {
    for (const std::string& relative : paths) {
        const std::string target = mDestination + relative;
        if (relative.back() == '/') {
            if (!createFolder(target)) return false;
        } else if (std::rename((mStaging + relative).c_str(), target.c_str()) != 0) {
            engine::log("can not move %s into place", target.c_str());
            return false;
        }
    }
    return true;
}

bool ArchiveUnpacker::createFolder(const std::string& path) const {
    if (engine::FileUtils::getInstance()->createDirectory(path)) return true;
    engine::log("can not create directory %s", path.c_str());
    return false;
}

bool ArchiveUnpacker::stopped() const { return mStop != nullptr && mStop->load(); }
