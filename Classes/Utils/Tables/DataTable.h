#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Utils/Tables/RowData.h"

class TEACrypt;

// One enciphered CSV table under "Data/", read on first use. Rows are keyed by their
// "id" cell; equal ids are kept in file order. Row pointers stay valid until `reset`.
// A failed read is remembered (one log line) until the search paths or the key change.
class DataTable {
public:
    DataTable();
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;

    void init(const char* fileName, TEACrypt* cipher);
    void loadFile();
    void reset();

    // The first row of that id in file order, or null.
    RowData* searchDataById(int id);
    std::multimap<int, RowData>& getTableData();
    int getFieldIndex(std::string name) const;

    void setTableHead(std::vector<std::string>& cells);
    // Takes the cells; `cells` is left empty.
    void addRowData(std::vector<std::string>& cells);
    static std::string& strim(std::string& text);

private:
    // False (logged) when the file is missing or not a table under this key.
    bool readFile();
    void parseText(const char* text, size_t length);
    // What a read depends on besides the file: a failure under the same is not retried.
    struct Attempt {
        uint64_t lookups;
        unsigned int key;
        bool operator==(const Attempt& other) const { return lookups == other.lookups && key == other.key; }
    };
    Attempt currentAttempt() const;

    std::multimap<int, RowData> mRows;
    std::map<std::string, int> mColumns;
    bool mLoaded;
    bool mFailed;
    Attempt mFailedAttempt;
    std::string mFileName;
    TEACrypt* mCipher;
};

// Splits one CSV line into cells: quoted cells, doubled quotes and the backslash-n escape.
void csvline_populate(std::vector<std::string>& cells, const std::string& line, char separator);
