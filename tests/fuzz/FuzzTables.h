#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "DataCollection.h"
#include "support/peers/TableFolder.h"

// The package tables a target's stores read, by file name and CSV text, written on the
// first call only: each target is a process of its own, and writing them per input would
// cost a disk round trip each.
inline void fuzzTablesOnce(std::initializer_list<std::pair<const char*, const char*>> tables) {
    static TableFolder* folder = nullptr;
    if (folder != nullptr) return;
    folder = new TableFolder();
    for (const auto& [name, csv] : tables) folder->writePackageTable(name, csv);
}

// A table made from the input: most mutations leave it as the input before had it, so only
// a changed one is enciphered and written again; true when it was.
inline bool fuzzTableIfChanged(const TableFolder& folder, const char* name, const std::string& csv) {
    static std::map<std::string, std::string> written;
    std::string& last = written[name];
    if (last == csv) return false;
    folder.writePackageTable(name, csv);
    last = csv;
    return true;
}

// The first input ends with a whole logout's teardown, so that code is counted too; after
// it a target clears only the stores its replies reach and the tables stay read, as they do
// through a session.
inline void fuzzLogOutAfterFirstInput() {
    static bool loggedOut = false;
    if (loggedOut) return;
    loggedOut = true;
    DataCollection::clearData();
}
