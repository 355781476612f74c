#pragma once

#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/peers/TableFile.h"

// A throw-away resource tree for tests that read data tables: a package folder and the
// update folder under a fresh writable path ("<writable>Kestu/Vardel/Update/Resources/"
// first, as the game sets it), the table key of the game settings set to key(), and a
// fresh DataManager. Everything is put back when it goes.
class TableFolder {
public:
    TableFolder();
    ~TableFolder();
    TableFolder(const TableFolder&) = delete;
    TableFolder& operator=(const TableFolder&) = delete;

    static const support::TableKey& key();

    // Enciphers the CSV text into "Data/<fileName>" of the folder.
    void writePackageTable(const std::string& fileName, const std::string& csv) const;
    void writeUpdateTable(const std::string& fileName, const std::string& csv) const;
    // Writes raw bytes, for files that are not enciphered tables.
    void writePackageBytes(const std::string& fileName, const std::string& bytes) const;

    const std::string& packageRoot() const { return packageRoot_; }
    const std::string& updateRoot() const { return updateRoot_; }
    const std::string& writablePath() const { return writablePath_; }

private:
    TempFolder folder_{"vardel-tables"};
    std::string root_;
    std::string writablePath_;
    std::string packageRoot_;
    std::string updateRoot_;
    std::string savedWritablePath_;
    std::vector<std::string> savedSearchPaths_;
};
