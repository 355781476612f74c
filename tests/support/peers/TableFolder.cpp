/*
 * Builds a temporary resource tree and points the process-wide file utilities, game settings and
 * DataManager at it. The constructor saves the current paths before it replaces them, and the
 * destructor sets them again. Since these singletons are shared, two such folders must not overlap
 * unless they are destroyed in reverse order.
 */
#include "support/peers/TableFolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Utils/Storage/GameSettings.h"
#include "Utils/Tables/DataManager.h"
#include "engine/FileUtils.h"

namespace {

std::string slashEnded(const TempFolder& folder) {
    // Runs in the initializer list, so a failure throws before any global state has changed.
    if (folder.path().empty()) throw std::runtime_error("mkdtemp failed");
    return folder.path() + "/";
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // Creates missing parents, so a file name may include subfolders.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // A new file, not a truncated one: the file system flushes a truncated file to disk on
    // close, which makes a rewrite cost a disk round trip.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

const support::TableKey& TableFolder::key() {
    static const support::TableKey kKey = {0x5eed1e55u, 0x0ddba11u, 0xc0ffee00u, 0x1badb002u};
    return kKey;
}

TableFolder::TableFolder()
    : root_(slashEnded(folder_)),
      writablePath_(root_ + "writable/"),
      packageRoot_(root_ + "package/"),
      updateRoot_(writablePath_ + "Kestu/Vardel/Update/Resources/") {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Each path initializer above uses the ones before it, so the members' declaration order
    // matters.
    savedWritablePath_ = files->getWritablePath();
    savedSearchPaths_ = files->getSearchPaths();
    std::filesystem::create_directories(packageRoot_ + "Data");
    std::filesystem::create_directories(updateRoot_ + "Data");
    files->setWritablePath(writablePath_);
    files->setSearchPaths({updateRoot_, packageRoot_});

    char hex[40];
    // Zero padding gives each word eight digits: 0x0ddba11 becomes "00ddba11". The 32 digits and
    // the terminator fit the buffer.
    std::snprintf(hex, sizeof(hex), "%08x%08x%08x%08x", key()[0], key()[1], key()[2], key()[3]);
    GameSettings::getInstance()->loadFromText(std::string("{\"tableKey\":\"") + hex + "\"}");
    // Drops the instance that was made under the earlier paths and key.
    DataManager::destroyInstance();
}

TableFolder::~TableFolder() {
    // The tables go first, before the paths they were read through change.
    DataManager::destroyInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths(savedSearchPaths_);
    files->setWritablePath(savedWritablePath_);
}

void TableFolder::writePackageTable(const std::string& fileName, const std::string& csv) const {
    writeBytes(packageRoot_ + "Data/" + fileName, support::encipherTable(csv, key()));
}

void TableFolder::writeUpdateTable(const std::string& fileName, const std::string& csv) const {
    writeBytes(updateRoot_ + "Data/" + fileName, support::encipherTable(csv, key()));
}

void TableFolder::writePackageBytes(const std::string& fileName, const std::string& bytes) const {
    writeBytes(packageRoot_ + "Data/" + fileName, bytes);
}
