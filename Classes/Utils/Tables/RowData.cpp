/*
 * Reads the cells of one table row as numbers or text. The row holds no text itself, only where
 * its cells start in the table's storage and how many there are. Every getter goes through
 * `cellOf` to `cellAt`, which logs a failed lookup, and then converts the text it got.
 */
#include "Utils/Tables/RowData.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/TableColumn.h"
#include "Utils/Text/LeadingNumber.h"
#include "engine/Log.h"

namespace {

// Empty is tested first because `toInt` gives 0 where there is no number: "" reads as -1, but
// "abc" as 0.
int intOf(std::string_view cell) { return cell.empty() ? -1 : leading::toInt(cell); }

// Passing the bare pointer relies on the zero byte the table keeps after each cell.
float floatOf(std::string_view cell) { return cell.empty() ? -1.0f : leading::toFloat(cell.data()); }

int64_t truncateToInt64(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exact in a double; anything at or beyond it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    // The cast below is undefined out of range. The lower test is strict because -2^63 itself
    // still fits.
    if (value >= kLimit) return std::numeric_limits<int64_t>::max();
    if (value < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

}  // namespace

RowData::RowData(DataTable* table) : mTable(table), mFirstCell(0), mCellCount(0) {}

RowData::RowData(DataTable* table, uint32_t firstCell, uint32_t cellCount)
    : mTable(table), mFirstCell(firstCell), mCellCount(cellCount) {}

void RowData::setData(std::vector<std::string>& cells) {
    // The count is taken before `storeCells` empties the vector. Without a table it is 0 and the
    // cells are dropped.
    mCellCount = mTable != nullptr ? static_cast<uint32_t>(cells.size()) : 0;
    if (mTable != nullptr) mFirstCell = mTable->storeCells(cells);
    cells.clear();
}

bool RowData::cellOf(const std::string& name, std::string_view& cell) const {
    return cellAt(mTable != nullptr ? mTable->getFieldIndex(name) : -1, name, cell);
}

bool RowData::cellOf(const TableColumn& column, std::string_view& cell) const {
    return cellAt(mTable != nullptr ? column.indexIn(*mTable) : -1, column.name(), cell);
}

bool RowData::cellAt(int index, const std::string& name, std::string_view& cell) const {
    // A null table arrives here as index -1, so this test must come before `mTable` is used.
    if (index >= 0 && mTable->cell(mFirstCell, mCellCount, static_cast<uint32_t>(index), cell)) return true;
    engine::log("Not Found Field %s", name.c_str());
    return false;
}

int RowData::getIntData(std::string name) const {
    std::string_view cell;
    return cellOf(name, cell) ? intOf(cell) : -1;
}

int RowData::getIntData(const TableColumn& column) const {
    std::string_view cell;
    return cellOf(column, cell) ? intOf(cell) : -1;
}

float RowData::getFloatData(std::string name) const {
    std::string_view cell;
    return cellOf(name, cell) ? floatOf(cell) : -1.0f;
}

float RowData::getFloatData(const TableColumn& column) const {
    std::string_view cell;
    return cellOf(column, cell) ? floatOf(cell) : -1.0f;
}

int64_t RowData::getLongData(std::string name) const {
    std::string_view cell;
    if (!cellOf(name, cell) || cell.empty()) return -1;
    // The fraction is cut off, so "12.9" gives 12; text without a number gives 0.
    return truncateToInt64(std::strtod(cell.data(), nullptr));
}

std::string RowData::getStringData(std::string name) const {
    std::string_view cell;
    return cellOf(name, cell) ? std::string(cell) : std::string();
}

std::string RowData::getStringData(const TableColumn& column) const {
    std::string_view cell;
    return cellOf(column, cell) ? std::string(cell) : std::string();
}
