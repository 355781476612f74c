#pragma once

#include <sys/types.h>

#include "engine/Node.h"

namespace engine {
namespace ext {

// One row (or column) of a table view. The table sets its index when it places it and
// resets it to -1 when the cell leaves the visible range and waits for reuse.
class TableViewCell : public Node {
public:
    static TableViewCell* create();
    TableViewCell() = default;

    ssize_t getIdx() const { return idx_; }
    void setIdx(ssize_t idx) { idx_ = idx; }
    void reset() { idx_ = -1; }

private:
    ssize_t idx_ = -1;
};

}  // namespace ext
}  // namespace engine
