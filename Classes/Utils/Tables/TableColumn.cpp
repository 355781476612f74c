/*
 * Looks up a column's index by name and keeps it, even a -1, with the layout it was found under.
 */
#include "Utils/Tables/TableColumn.h"

#include <utility>

TableColumn::TableColumn(std::string name) : mName(std::move(name)) {}

void TableColumn::resolve(const DataTable& table) const {
    mIndex = table.getFieldIndex(mName);
    mLayout = table.layout();
}
