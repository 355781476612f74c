#pragma once

#include "engine/Value.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// File access for the game: the writable folder, resource lookup through ordered
// search paths, whole-file reads and writes, and folder handling. Safe from any thread
// (the update workers unpack files while the game thread reads).
class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // Always ends with "/". Starts as the working directory; an empty path restores that.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // Each entry ends with "/"; "" stands for names taken as they are (relative to the
    // working directory). The first entry holding a name wins. Changing the paths
    // empties the resolution cache.
    void setSearchPaths(const std::vector<std::string>& paths);
    // Adding an entry already present moves it to the front when `front` is set and
    // otherwise leaves it where it is.
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    // The full path of a regular file: absolute names as they are when they exist,
    // others through the search paths; "" when not found. Hits are cached, so a file
    // that appears later in an earlier search path is only seen after
    // purgeCachedEntries() or a change of the search paths.
    std::string fullPathForFilename(const std::string& filename);
    void purgeCachedEntries();
    // Moves on whenever a name may resolve differently: the search paths change or the
    // cache is purged. Never repeats within the process, even across instances, so a
    // reader may remember a failed lookup until it moves.
    uint64_t lookupGeneration() const;

    // The whole file's bytes; empty when it is missing or unreadable.
    std::string getStringFromFile(const std::string& filename);
    std::string getDataFromFile(const std::string& filename);

    bool isFileExist(const std::string& filename);
    bool isDirectoryExist(const std::string& path);

    // Writes (replacing) the file at a full path; its folder must exist.
    bool writeStringToFile(const std::string& data, const std::string& fullPath);
    bool writeDataToFile(const std::string& data, const std::string& fullPath);

    // Creates every missing folder of the path with mode 0755 whatever the umask is;
    // true when the folder exists afterwards.
    bool createDirectory(const std::string& path);
    bool removeFile(const std::string& path);
    // Removes the folder and everything under it; symbolic links are removed, never
    // followed. False for a missing path or a file.
    bool removeDirectory(const std::string& path);
    // The same for everything under the folder; the folder itself stays.
    bool emptyDirectory(const std::string& path);

    // Full paths of the folder's entries sorted by name, folders ending with "/".
    std::vector<std::string> listFiles(const std::string& dirPath);

    // The root dictionary of a property-list file; empty (with a log line) when the
    // file is missing or is not such a list.
    ValueMap getValueMapFromFile(const std::string& filename);

private:
    FileUtils();

    std::string resolveDirectory(const std::string& path) const;
    void forgetCachedUnder(const std::string& fullPath);
    bool removeUnder(const std::string& path, bool keepFolder);

    mutable std::mutex mutex_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    std::map<std::string, std::string> fullPathCache_;
    uint64_t lookupGeneration_;
};

}  // namespace engine
