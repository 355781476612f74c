#pragma once

namespace engine {
namespace ext {

class TableView;
class TableViewCell;

// What a table view tells its owner: a cell tapped (touched and released without a
// drag), a cell pressed and let go, and every change of the content offset.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void scrollViewDidScroll(TableView*) {}
};

}  // namespace ext
}  // namespace engine
