#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Utils/Tables/RowData.h"
#include "Utils/Tables/TableRows.h"

class TEACrypt;

// One enciphered CSV table under "Data/", read on first use. Rows are keyed by their
// "id" cell; equal ids are kept in file order. Row pointers, and the cells rows read,
// stay valid until `reset`.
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
    // Every row as (id, row) pairs in id order.
    const TableRows& getTableData();
    int getFieldIndex(std::string name) const;
    // Names this table's columns as they are now: no two headers, of this table or any
    // other, share one, so a column's index found under it stays good while it lasts.
    uint64_t layout() const { return mLayout; }

    void setTableHead(std::vector<std::string>& cells);
    // Takes the cells; `cells` is left empty.
    void addRowData(std::vector<std::string>& cells);
    static std::string& strim(std::string& text);

    // Copies the cells into the table's storage (`cells` is left empty); the index of
    // the first, for `cell`.
    uint32_t storeCells(std::vector<std::string>& cells);
    // The text of a row's cell, followed by a zero byte; false past the stored cells (a
    // row copied before a `reset`).
    // Inline: every cell read passes here.
    bool cell(uint32_t firstCell, uint32_t cellCount, uint32_t index, std::string_view& text) const {
        if (index >= cellCount || static_cast<size_t>(firstCell) + cellCount >= mCellStarts.size()) return false;
        text = cellText(firstCell, index);
        return true;
    }

private:
    // What a read depends on besides the file: a failure under the same is not retried.
    struct Attempt {
        uint64_t lookups;
        unsigned int key;
        bool operator==(const Attempt& other) const { return lookups == other.lookups && key == other.key; }
    };
    Attempt currentAttempt() const;
    // False (logged) when the file is missing or not a table under this key.
    bool readFile();
    // Splits the text stored from `base` in place.
    void parseText(size_t base, size_t length);
    void addRow(uint32_t firstCell, uint32_t cellCount);
    // Where in the storage the text went.
    uint32_t appendText(const char* text, size_t size);
    std::string_view cellText(uint32_t firstCell, uint32_t index) const {
        const uint32_t start = mCellStarts[firstCell + index];
        return std::string_view(mText.get() + start, mCellStarts[firstCell + index + 1] - start - 1);
    }

    // In the order they came; a deque, so rows added after a load do not move the others.
    // Made with the first row: an empty deque allocates, and the manager holds a table for
    // every file, most of which a session never reads.
    std::unique_ptr<std::deque<TableRows::Row>> mRows;
    TableRows mIndex;
    std::map<std::string, int> mColumns;
    uint64_t mLayout;
    int mIdColumn;
    // Every cell's text, each followed by a zero byte, and where each starts: a row's
    // cells take its count of entries and one more, where its text ends.
    std::unique_ptr<char[]> mText;
    size_t mTextSize;
    size_t mTextCapacity;
    std::vector<uint32_t> mCellStarts;
    bool mLoaded;
    bool mFailed;
    Attempt mFailedAttempt;
    std::string mFileName;
    TEACrypt* mCipher;
};

// Splits one CSV line into cells: quoted cells, doubled quotes and the backslash-n escape.
void csvline_populate(std::vector<std::string>& cells, const std::string& line, char separator);
// The same into `out`, which needs room for `length + 1` bytes and may be `text` itself:
// each cell's text followed by a zero byte, the offset of each cell from `base` appended
// to `starts`; `out` is left past what was written. Returns the length of the line with
// the line feed that ends it, 0 when none does.
size_t splitCsvLine(const char* text, size_t length, char separator, char*& out, const char* base,
                    std::vector<uint32_t>& starts);
