#include "Utils/Tables/RowData.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "Utils/Tables/DataTable.h"
#include "Utils/Text/LeadingNumber.h"
#include "engine/Log.h"

namespace {

int64_t truncateToInt64(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exact in a double; anything at or beyond it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) return std::numeric_limits<int64_t>::max();
    if (value < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

}  // namespace

RowData::RowData(DataTable* table) : mTable(table) {}

void RowData::setData(std::vector<std::string>& cells) {
    mCells.clear();
    mCells.swap(cells);
}

const std::string* RowData::cellOf(const std::string& name) const {
    const int index = mTable != nullptr ? mTable->getFieldIndex(name) : -1;
    if (index < 0 || static_cast<size_t>(index) >= mCells.size()) {
        engine::log("Not Found Field %s", name.c_str());
        return nullptr;
    }
    return &mCells[static_cast<size_t>(index)];
}

int RowData::getIntData(std::string name) const {
    const std::string* cell = cellOf(name);
    if (cell == nullptr || cell->empty()) return -1;
    return leading::toInt(cell->c_str());
}

float RowData::getFloatData(std::string name) const {
    const std::string* cell = cellOf(name);
    if (cell == nullptr || cell->empty()) return -1.0f;
    return leading::toFloat(cell->c_str());
}

int64_t RowData::getLongData(std::string name) const {
    const std::string* cell = cellOf(name);
    if (cell == nullptr || cell->empty()) return -1;
    return truncateToInt64(std::strtod(cell->c_str(), nullptr));
}

std::string RowData::getStringData(std::string name) const {
    const std::string* cell = cellOf(name);
    return cell != nullptr ? *cell : std::string();
}
