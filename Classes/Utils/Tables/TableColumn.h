#pragma once

#include <cstdint>
#include <string>

#include "Utils/Tables/DataTable.h"

// A column read often, from the rows of whatever table: its index is looked up by name
// once per table layout and kept, so a read costs no search of the column names. Made
// once (a constant of the reader) and used on the game thread, as the tables are.
class TableColumn {
public:
    explicit TableColumn(std::string name);

    const std::string& name() const { return mName; }
    // The column's index in the table's header, or -1.
    int indexIn(const DataTable& table) const {
        if (table.layout() != mLayout) resolve(table);
        return mIndex;
    }

private:
    void resolve(const DataTable& table) const;

    std::string mName;
    mutable uint64_t mLayout = 0;
    mutable int mIndex = -1;
};
