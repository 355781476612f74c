/*
 * Finds, reads, writes, lists and removes files through POSIX calls. Relative names are tried
 * against the search paths in order, and each hit is remembered until the paths change, the cache
 * is purged or a removal here covers it. One mutex guards the writable path, the search paths and
 * that cache, while file contents are read and written outside it. A generation number changes
 * whenever the whole cache is dropped, so a caller can tell that paths it kept may be out of date.
 */
#include "engine/FileUtils.h"

#include "engine/Log.h"
#include "engine/PropertyListReader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>

namespace engine {

namespace {

std::unique_ptr<FileUtils>& instanceSlot() {
    static std::unique_ptr<FileUtils> instance;
    return instance;
}

std::mutex& instanceMutex() {
    static std::mutex mutex;
    return mutex;
}

// An empty path stays empty. As a search path it then means the working directory, where adding a
// slash would make it the root.
std::string withSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

// Stops at one character, so the root folder stays "/".
std::string withoutSlash(const std::string& path) {
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    return trimmed;
}

// Shared by all instances, so one created after destroyInstance never repeats a number its
// predecessor gave out.
uint64_t nextLookupGeneration() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// stat follows links, so a link to a regular file counts as one.
bool isRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string workingDirectory() {
    char buffer[4096];
    if (::getcwd(buffer, sizeof buffer) == nullptr) return "./";
    return withSlash(buffer);
}

// Gives an empty string when the file can't be opened or a read fails, so callers can't tell that
// from an empty file.
std::string readWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::string();
    std::string data;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            data.append(buffer, static_cast<size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            // Drops what was read so far, so that a failed read never passes for a shorter file.
            data.clear();
            break;
        }
    }
    ::close(fd);
    return data;
}

// Removes what the folder holds, and the folder too unless `keepFolder`. The names are
// read first: removing entries while the folder is being read may skip some. Links are
// removed themselves, never followed.
bool removeTree(const std::string& path, bool keepFolder) {
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr) return false;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.push_back(entry->d_name);
    }
    ::closedir(dir);
    bool ok = true;
    for (const std::string& name : names) {
        const std::string child = path + "/" + name;
        struct stat info;
        if (::lstat(child.c_str(), &info) != 0) {
            ok = false;
        } else if (S_ISDIR(info.st_mode)) {
            // The recursive call stands first so that it runs even after an earlier failure; one
            // entry that can't be removed doesn't keep the others.
            ok = removeTree(child, false) && ok;
        } else if (::unlink(child.c_str()) != 0) {
            ok = false;
        }
    }
    return (keepFolder || ::rmdir(path.c_str()) == 0) && ok;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    auto& instance = instanceSlot();
    if (!instance) instance.reset(new FileUtils());
    return instance.get();
}

// Pointers handed out by getInstance are invalid after this; the next getInstance builds a new
// object with default paths.
void FileUtils::destroyInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    instanceSlot().reset();
}

// The single empty search path makes relative names resolve against the working directory.
FileUtils::FileUtils()
    : writablePath_(workingDirectory()), searchPaths_{""}, lookupGeneration_(nextLookupGeneration()) {}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = path.empty() ? workingDirectory() : withSlash(path);
}

// Of duplicates only the first counts, compared after the slash is added, so "a" and "a/" are one
// entry. An empty list leaves nothing to search, and relative names are then not found.
void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_.clear();
    for (const std::string& path : paths) {
        const std::string entry = withSlash(path);
        if (std::find(searchPaths_.begin(), searchPaths_.end(), entry) == searchPaths_.end()) {
            searchPaths_.push_back(entry);
        }
    }
    fullPathCache_.clear();
    lookupGeneration_ = nextLookupGeneration();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string entry = withSlash(path);
    const auto existing = std::find(searchPaths_.begin(), searchPaths_.end(), entry);
    // A path already present keeps its place unless it is wanted in front, in which case it moves
    // there. Adding "a" in front of "", "a/" gives "a/", "".
    if (existing != searchPaths_.end()) {
        if (!front) return;
        searchPaths_.erase(existing);
    }
    searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), entry);
    fullPathCache_.clear();
    lookupGeneration_ = nextLookupGeneration();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

// Gives an empty string when nothing matches. Absolute names skip both the search paths and the
// cache.
std::string FileUtils::fullPathForFilename(const std::string& filename) {
    if (filename.empty()) return std::string();
    if (isAbsolute(filename)) return isRegularFile(filename) ? filename : std::string();
    std::lock_guard<std::mutex> lock(mutex_);
    const auto cached = fullPathCache_.find(filename);
    // Returned without looking at the disk again, so a file removed by other means is still
    // reported until the cache is purged.
    if (cached != fullPathCache_.end()) return cached->second;
    for (const std::string& searchPath : searchPaths_) {
        const std::string candidate = searchPath + filename;
        if (isRegularFile(candidate)) {
            fullPathCache_[filename] = candidate;
            return candidate;
        }
    }
    // Misses aren't remembered, so a file created later is found by the next call.
    return std::string();
}

void FileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(mutex_);
    fullPathCache_.clear();
    lookupGeneration_ = nextLookupGeneration();
}

uint64_t FileUtils::lookupGeneration() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lookupGeneration_;
}

std::string FileUtils::getStringFromFile(const std::string& filename) {
    const std::string path = fullPathForFilename(filename);
    return path.empty() ? std::string() : readWholeFile(path);
}

std::string FileUtils::getDataFromFile(const std::string& filename) { return getStringFromFile(filename); }

bool FileUtils::isFileExist(const std::string& filename) { return !fullPathForFilename(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) { return !resolveDirectory(path).empty(); }

// Works like the file lookup but caches nothing. The result ends in a slash, so names can be
// appended directly.
std::string FileUtils::resolveDirectory(const std::string& path) const {
    if (path.empty()) return std::string();
    if (isAbsolute(path)) return isFolder(path) ? withSlash(path) : std::string();
    std::lock_guard<std::mutex> lock(mutex_);
    for (const std::string& searchPath : searchPaths_) {
        const std::string candidate = searchPath + path;
        if (isFolder(candidate)) return withSlash(candidate);
    }
    return std::string();
}

// The path is used as given, without the search paths, and missing parent folders aren't created.
// An existing file is truncated on opening, so a failure later leaves it empty or partly written.
bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) {
    const int fd = ::open(fullPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("FileUtils: can't open %s for writing: %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    size_t written = 0;
    // write may take only part of the data, so the loop goes on from where it stopped, and a call
    // interrupted by a signal is repeated.
    while (written < data.size()) {
        const ssize_t put = ::write(fd, data.data() + written, data.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) break;
        written += static_cast<size_t>(put);
    }
    // Some file systems report a failed write only on close, so its result counts too.
    const bool closed = ::close(fd) == 0;
    if (written != data.size() || !closed) {
        log("FileUtils: writing %s failed: %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool FileUtils::writeDataToFile(const std::string& data, const std::string& fullPath) {
    return writeStringToFile(data, fullPath);
}

// Makes each missing folder along the path, outermost first. Folders that already exist keep their
// mode.
bool FileUtils::createDirectory(const std::string& path) {
    if (path.empty()) return false;
    const std::string target = withoutSlash(path);
    size_t next = 0;
    while (next != std::string::npos) {
        // Searching from next + 1 steps over a leading slash. For "/a/b" the prefixes are "/a" and
        // then the whole path, when no slash is left and the loop ends.
        next = target.find('/', next + 1);
        const std::string prefix = target.substr(0, next);
        if (prefix.empty() || isFolder(prefix)) continue;
        if (::mkdir(prefix.c_str(), 0755) != 0) {
            if (errno == EEXIST && isFolder(prefix)) continue;  // made meanwhile by another thread
            log("FileUtils: can't create directory %s: %s", prefix.c_str(), std::strerror(errno));
            return false;
        }
        // mkdir's mode is narrowed by the umask; set it outright rather than change the
        // process-wide umask under other threads.
        ::chmod(prefix.c_str(), 0755);
    }
    return true;
}

bool FileUtils::removeFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return false;
    forgetCachedUnder(path);
    return true;
}

bool FileUtils::removeDirectory(const std::string& path) { return removeUnder(path, false); }

bool FileUtils::emptyDirectory(const std::string& path) { return removeUnder(path, true); }

bool FileUtils::removeUnder(const std::string& path, bool keepFolder) {
    // Slashes are trimmed before lstat, which would follow a link if the path ended in one. A link
    // to a folder is therefore refused, not emptied.
    const std::string target = withoutSlash(path);
    struct stat info;
    if (target.empty() || ::lstat(target.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    const bool removed = removeTree(target, keepFolder);
    // Done even after a partial failure, since some of the files may be gone.
    forgetCachedUnder(withSlash(target));
    if (!removed) log("FileUtils: can't remove all of %s", target.c_str());
    return removed;
}

// A path ending in a slash drops every cached file below it, any other only the exact match. The
// slash keeps "/a/b/" from matching "/a/bc". Paths are compared as text.
void FileUtils::forgetCachedUnder(const std::string& fullPath) {
    std::lock_guard<std::mutex> lock(mutex_);
    const bool folder = !fullPath.empty() && fullPath.back() == '/';
    for (auto entry = fullPathCache_.begin(); entry != fullPathCache_.end();) {
        const std::string& cached = entry->second;
        const bool under = folder ? cached.compare(0, fullPath.size(), fullPath) == 0 : cached == fullPath;
        entry = under ? fullPathCache_.erase(entry) : std::next(entry);
    }
}

std::vector<std::string> FileUtils::listFiles(const std::string& dirPath) {
    std::vector<std::string> entries;
    const std::string folder = resolveDirectory(dirPath);
    if (folder.empty()) return entries;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return entries;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        const std::string child = folder + entry->d_name;
        // Folders, including links to folders, are marked by a closing slash.
        entries.push_back(isFolder(child) ? child + "/" : child);
    }
    ::closedir(dir);
    // readdir promises no order, so sorting makes the result repeatable.
    std::sort(entries.begin(), entries.end());
    return entries;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) {
    ValueMap map;
    const std::string text = getStringFromFile(filename);
    // An empty file or a failed read ends up here too and is logged as not found.
    if (text.empty()) {
        log("FileUtils: property list %s not found", filename.c_str());
        return map;
    }
    std::string error;
    if (!PropertyListReader::readDictionary(text, map, error)) {
        log("FileUtils: property list %s refused: %s", filename.c_str(), error.c_str());
    }
    return map;
}

}  // namespace engine
