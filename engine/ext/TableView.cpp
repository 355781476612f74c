/*
 * Lays out, scrolls and reuses the cells of one list. reloadData measures the cells into the
 * running sums of offsets_, from which cellOrigin and cellSize later read positions without asking
 * the data source again. Reloads, view resizes and drags all end in setContentOffset, which moves
 * the container, recycles cells that left the view, places those that came in and then tells the
 * delegate. The touch handlers share touching_, touchMoved_ and touchedIdx_ to tell a tap from a
 * drag. Before the first reloadData cellCount is 0, so nothing is shown.
 */
#include "engine/ext/TableView.h"

#include <algorithm>

#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/OwnTouchListener.h"
#include "engine/Touch.h"
#include "engine/ext/TableViewCell.h"
#include "engine/ext/TableViewDataSource.h"
#include "engine/ext/TableViewDelegate.h"

namespace engine {
namespace ext {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    return createInitialisedWith(new TableView(),
                                 [&](TableView& table) { return table.initWithViewSize(dataSource, viewSize); });
}

TableView::~TableView() {
    // Goes first, so that the listener, whose callbacks use this table, is removed before the
    // cells are released. container_ is still null if init failed.
    setTouchEnabled(false);
    for (TableViewCell* cell : cellsUsed_) cell->release();
    for (TableViewCell* cell : cellsFreed_) cell->release();
    if (container_ != nullptr) container_->release();
}

bool TableView::initWithViewSize(TableViewDataSource* dataSource, const Size& viewSize) {
    if (!Node::init()) return false;
    dataSource_ = dataSource;
    setIgnoreAnchorPointForPosition(true);
    Node::setContentSize(viewSize);
    container_ = Node::create();
    container_->retain();
    addChild(container_);
    setTouchEnabled(true);
    return true;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    if (reloadedOnce_) reloadData();
}

void TableView::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (enabled) {
        listener_ = addOwnTouchListener(this, true, &TableView::onTouchBegan, &TableView::onTouchMoved,
                                        &TableView::onTouchEnded, &TableView::onTouchCancelled);
        listener_->claimsAt = [this](const Vec2& location) { return wouldClaimTouchAt(location); };
    } else if (listener_ != nullptr) {
        removeOwnTouchListener(this, listener_);
        touching_ = false;
    }
}

void TableView::setViewSize(const Size& size) {
    Node::setContentSize(size);
    if (reloadedOnce_) setContentOffset(clampedOffset(getContentOffset()));
}

const Size& TableView::getContentSize() const { return container_->getContentSize(); }

Vec2 TableView::getContentOffset() const { return container_->getPosition(); }

Vec2 TableView::minContainerOffset() const {
    const Size& view = getViewSize();
    const Size& content = container_->getContentSize();
    return Vec2(view.width - content.width, view.height - content.height);
}

// A view 100 high with content 300 high gives lowest.y -200, so y stays between -200 (top) and 0
// (bottom). Content 60 high gives 40 and nothing to scroll: TOP_DOWN takes 40, which lifts the
// content to the top edge, BOTTOM_UP takes 0. The cross axis is 0.
Vec2 TableView::clampedOffset(const Vec2& offset) const {
    const Vec2 lowest = minContainerOffset();
    if (vertical()) {
        if (lowest.y >= 0) return Vec2(0, fillOrder_ == VerticalFillOrder::TOP_DOWN ? lowest.y : 0.0f);
        return Vec2(0, std::clamp(offset.y, lowest.y, 0.0f));
    }
    return Vec2(lowest.x >= 0 ? 0.0f : std::clamp(offset.x, lowest.x, 0.0f), 0);
}

void TableView::setContentOffset(const Vec2& offset, bool) {
    container_->setPosition(offset);
    // A delegate may drop the table.
    retain();
    // Cells come first, so the delegate finds the visible cells already matching the new offset.
    refreshVisibleCells();
    if (delegate_ != nullptr) delegate_->scrollViewDidScroll(this);
    release();
}

// ---- cells ----

void TableView::measureCells() {
    ssize_t count = dataSource_ != nullptr ? dataSource_->numberOfCellsInTableView(this) : 0;
    if (count < 0) count = 0;
    // Cells 40 and 60 long give 0, 40, 100: one entry more than there are cells. A negative length
    // counts as 0, so the sums never fall.
    offsets_.assign(1, 0.0f);
    for (ssize_t i = 0; i < count; ++i) {
        const Size size = dataSource_->tableCellSizeForIndex(this, i);
        const float length = vertical() ? size.height : size.width;
        offsets_.push_back(offsets_.back() + std::max(length, 0.0f));
    }
    const Size& view = getViewSize();
    container_->setContentSize(vertical() ? Size(view.width, offsets_.back()) : Size(offsets_.back(), view.height));
}

Size TableView::cellSize(ssize_t idx) const {
    const float length = offsets_[idx + 1] - offsets_[idx];
    return vertical() ? Size(getViewSize().width, length) : Size(length, getViewSize().height);
}

Vec2 TableView::cellOrigin(ssize_t idx) const {
    if (!vertical()) return Vec2(offsets_[idx], 0);
    // Heights 40 and 60 put cell 0 at 100 - 40 = 60 and cell 1 at 100 - 100 = 0, as y grows
    // upwards.
    if (fillOrder_ == VerticalFillOrder::TOP_DOWN) return Vec2(0, offsets_.back() - offsets_[idx + 1]);
    return Vec2(0, offsets_[idx]);
}

// With every cell in the queue first, the refresh inside setContentOffset finds none placed and
// asks for each one in view.
void TableView::reloadData() {
    while (!cellsUsed_.empty()) recycle(cellsUsed_.back());
    measureCells();
    Vec2 offset = getContentOffset();
    if (!reloadedOnce_ || reloadedDirection_ != direction_) offset = vertical() ? minContainerOffset() : Vec2::ZERO;
    reloadedOnce_ = true;
    reloadedDirection_ = direction_;
    setContentOffset(clampedOffset(offset));
}

// The moved reference keeps the cell alive when the container drops it. A cell not in use is
// ignored, so it cannot enter the queue twice.
void TableView::recycle(TableViewCell* cell) {
    const auto used = std::find(cellsUsed_.begin(), cellsUsed_.end(), cell);
    if (used == cellsUsed_.end()) return;
    cellsUsed_.erase(used);
    cellsFreed_.push_back(cell);  // the reference moves along
    cell->reset();
    if (cell->getParent() == container_) container_->removeChild(cell, true);
}

TableViewCell* TableView::dequeueCell() {
    if (cellsFreed_.empty()) return nullptr;
    TableViewCell* cell = cellsFreed_.front();
    cellsFreed_.erase(cellsFreed_.begin());
    cell->autorelease();  // our reference goes to the pool
    return cell;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    for (TableViewCell* cell : cellsUsed_) {
        if (cell->getIdx() == idx) return cell;
    }
    return nullptr;
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (idx < 0 || idx >= cellCount()) return;
    // Recycling the old cell first lets the data source get it back from dequeueCell and refill
    // it.
    if (TableViewCell* old = cellAtIndex(idx)) recycle(old);
    placeCell(idx);
}

void TableView::placeCell(ssize_t idx) {
    if (dataSource_ == nullptr) return;
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
    if (cell == nullptr) {
        logTag("TableView", "no cell for index %ld", static_cast<long>(idx));
        return;
    }
    // Retained before the list checks, so that no release below can destroy the cell. A list that
    // already held it gives up its own reference, which leaves the table with exactly one.
    cell->retain();
    const auto used = std::find(cellsUsed_.begin(), cellsUsed_.end(), cell);
    if (used != cellsUsed_.end()) {  // the same cell handed out again
        cellsUsed_.erase(used);
        cell->release();
    }
    const auto freed = std::find(cellsFreed_.begin(), cellsFreed_.end(), cell);
    if (freed != cellsFreed_.end()) {  // taken without dequeueCell
        cellsFreed_.erase(freed);
        cell->release();
    }
    cell->setIdx(idx);
    cell->setAnchorPoint(Vec2::ZERO);
    cell->setPosition(cellOrigin(idx));
    if (cell->getParent() != container_) {
        if (cell->getParent() != nullptr) cell->removeFromParentAndCleanup(false);
        container_->addChild(cell);
    }
    // Inserting before the first higher index keeps cellsUsed_ sorted.
    const auto at = std::find_if(cellsUsed_.begin(), cellsUsed_.end(),
                                 [idx](const TableViewCell* other) { return other->getIdx() > idx; });
    cellsUsed_.insert(at, cell);
}

// Recycles before it places, so cells that just scrolled out can serve those scrolling in. At
// offset y -200 with a view 100 high, the window in the container is 200 to 300. An index that got
// no cell is asked for again at the next refresh that has it in view.
void TableView::refreshVisibleCells() {
    const float start = vertical() ? -getContentOffset().y : -getContentOffset().x;
    const float end = start + (vertical() ? getViewSize().height : getViewSize().width);
    auto overlaps = [this, start, end](ssize_t idx) {
        const Vec2 origin = cellOrigin(idx);
        const Size size = cellSize(idx);
        const float from = vertical() ? origin.y : origin.x;
        const float to = from + (vertical() ? size.height : size.width);
        return from < end && to > start;
    };
    // A copy, because recycle erases from cellsUsed_.
    const std::vector<TableViewCell*> used = cellsUsed_;
    for (TableViewCell* cell : used) {
        if (cell->getIdx() < 0 || cell->getIdx() >= cellCount() || !overlaps(cell->getIdx())) recycle(cell);
    }
    for (ssize_t idx = 0; idx < cellCount(); ++idx) {
        if (overlaps(idx) && cellAtIndex(idx) == nullptr) placeCell(idx);
    }
}

TableViewCell* TableView::cellAtPoint(const Vec2& point) const {
    for (TableViewCell* cell : cellsUsed_) {
        if (Rect(cellOrigin(cell->getIdx()), cellSize(cell->getIdx())).containsPoint(point)) return cell;
    }
    return nullptr;
}

// ---- touches ----

bool TableView::isShownWithAncestors() const {
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool TableView::wouldClaimTouchAt(const Vec2& location) const {
    const Size& view = getViewSize();
    // One touch at a time: a second finger is refused while the first is down.
    return !touching_ && isShownWithAncestors() &&
           Rect(0, 0, view.width, view.height).containsPoint(convertToNodeSpace(location));
}

bool TableView::onTouchBegan(Touch* touch, Event*) {
    if (touch == nullptr || !wouldClaimTouchAt(touch->getLocation())) return false;
    touching_ = true;
    touchMoved_ = false;
    TableViewCell* cell = cellAtPoint(container_->convertTouchToNodeSpace(touch));
    // The index is kept, not the pointer, because the cell may be recycled or replaced before the
    // touch ends. A touch beside the cells gives -1 but is still claimed, so it can drag.
    touchedIdx_ = cell != nullptr ? cell->getIdx() : -1;
    if (cell != nullptr && delegate_ != nullptr) delegate_->tableCellHighlight(this, cell);
    return true;
}

// Clears touchedIdx_ before the callback, so one press is let go only once. A cell that is no
// longer placed gets no unhighlight.
void TableView::releaseTouch() {
    const ssize_t idx = touchedIdx_;
    touchedIdx_ = -1;
    TableViewCell* cell = idx >= 0 ? cellAtIndex(idx) : nullptr;
    if (cell != nullptr && delegate_ != nullptr) delegate_->tableCellUnhighlight(this, cell);
}

void TableView::onTouchMoved(Touch* touch, Event*) {
    if (!touching_) return;
    if (!touchMoved_) {
        // Steps of 3, 3 and 3 pass the threshold at 9; the content then moves by the last 3 alone,
        // so it does not jump.
        if (touch->getLocation().distance(touch->getStartLocation()) < kDragThreshold) return;
        touchMoved_ = true;
        retain();
        releaseTouch();
        release();
    }
    Vec2 offset = getContentOffset() + touch->getDelta();
    if (vertical()) {
        offset.x = 0;
    } else {
        offset.y = 0;
    }
    setContentOffset(bounceable_ ? offset : clampedOffset(offset));
}

void TableView::onTouchEnded(Touch* touch, Event*) {
    if (!touching_) return;
    touching_ = false;
    retain();
    if (!touchMoved_ && touchedIdx_ >= 0) {
        // Looked up before releaseTouch, which clears touchedIdx_. A finger that moved less than
        // kDragThreshold may still have crossed into a neighbour, so the tap counts only if the
        // same cell lies under the release point.
        TableViewCell* cell = cellAtIndex(touchedIdx_);
        releaseTouch();
        if (cell != nullptr && cell == cellAtPoint(container_->convertTouchToNodeSpace(touch)) &&
            delegate_ != nullptr) {
            delegate_->tableCellTouched(this, cell);
        }
    } else {
        releaseTouch();
        const Vec2 settled = clampedOffset(getContentOffset());
        // Brings back content pulled past an edge; the check spares the delegate a scroll report
        // when nothing moves.
        if (settled != getContentOffset()) setContentOffset(settled);
    }
    release();
}

void TableView::onTouchCancelled(Touch*, Event*) {
    if (!touching_) return;
    touching_ = false;
    retain();
    releaseTouch();
    const Vec2 settled = clampedOffset(getContentOffset());
    if (settled != getContentOffset()) setContentOffset(settled);
    release();
}

}  // namespace ext
}  // namespace engine
