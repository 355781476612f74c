#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class DataTable;
class TableColumn;

// One row of a data table; cells are read by column name through the owning table,
// which also holds their text: a row and its copies read it until the table's `reset`.
// A missing column or an empty cell reads as -1, -1.0 or "".
class RowData {
public:
    explicit RowData(DataTable* table);
    RowData(DataTable* table, uint32_t firstCell, uint32_t cellCount);
    RowData(const RowData& other) = default;
    RowData& operator=(const RowData& other) = default;
    RowData(RowData&& other) noexcept = default;
    RowData& operator=(RowData&& other) noexcept = default;

    // Takes the cells into the table's storage; `cells` is left empty.
    void setData(std::vector<std::string>& cells);

    int getIntData(std::string name) const;
    float getFloatData(std::string name) const;
    // Read through a double, so integers beyond 2^53 lose precision.
    int64_t getLongData(std::string name) const;
    std::string getStringData(std::string name) const;
    // The same, the column's index found once per table rather than at every read.
    int getIntData(const TableColumn& column) const;
    float getFloatData(const TableColumn& column) const;
    std::string getStringData(const TableColumn& column) const;

private:
    // The cell of the column (zero-terminated); false (logged) when the table or the
    // row lacks it.
    bool cellOf(const std::string& name, std::string_view& cell) const;
    bool cellOf(const TableColumn& column, std::string_view& cell) const;
    bool cellAt(int index, const std::string& name, std::string_view& cell) const;

    DataTable* mTable;
    uint32_t mFirstCell;
    uint32_t mCellCount;
};
