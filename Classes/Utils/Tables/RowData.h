#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DataTable;

// One row of a data table; cells are read by column name through the owning table.
// A missing column or an empty cell reads as -1, -1.0 or "".
class RowData {
public:
    explicit RowData(DataTable* table);
    RowData(const RowData& other) = default;
    RowData& operator=(const RowData& other) = default;
    RowData(RowData&& other) noexcept = default;
    RowData& operator=(RowData&& other) noexcept = default;

    // Takes the cells; `cells` is left empty.
    void setData(std::vector<std::string>& cells);

    int getIntData(std::string name) const;
    float getFloatData(std::string name) const;
    // Read through a double, so integers beyond 2^53 lose precision.
    int64_t getLongData(std::string name) const;
    std::string getStringData(std::string name) const;

private:
    // The cell of the column, or null (logged) when the table or the row lacks it.
    const std::string* cellOf(const std::string& name) const;

    std::vector<std::string> mCells;
    DataTable* mTable;
};
