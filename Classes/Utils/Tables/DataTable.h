#pragma once

#include <map>
#include <string>
#include <vector>

#include "Utils/Tables/RowData.h"

class TEACrypt;

// One enciphered CSV table under "Data/", read on first use. Rows are keyed by their
// "id" cell; equal ids are kept in file order. Row pointers stay valid until `reset`.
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
    void parseText(const char* text, size_t length);

    std::multimap<int, RowData> mRows;
    std::map<std::string, int> mColumns;
    bool mLoaded;
    std::string mFileName;
    TEACrypt* mCipher;
};

// Splits one CSV line into cells: quoted cells, doubled quotes and the backslash-n escape.
void csvline_populate(std::vector<std::string>& cells, const std::string& line, char separator);
