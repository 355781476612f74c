#pragma once

#include <sys/types.h>

#include "engine/Geometry.h"

namespace engine {
namespace ext {

class TableView;
class TableViewCell;

// What a table view asks its owner: how many cells, how big, and the cell for an index
// (reuse one from TableView::dequeueCell when it offers one).
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // Every cell the same size unless this is overridden.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView*) { return Size::ZERO; }
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

}  // namespace ext
}  // namespace engine
