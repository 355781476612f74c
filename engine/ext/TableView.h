#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

namespace ext {

class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;

// A scrolling list of cells that the data source makes on demand: only the cells that
// overlap the view exist, and a cell that scrolls out is kept for reuse (dequeueCell).
//
// The view has its own size (the node's content size; the anchor point does not move
// it, as with layers); the cells stand in a container whose size is the sum of the cell
// sizes and whose position is the content offset. Vertically, offset y = view height -
// content height shows the content's top, 0 its bottom; cell 0 is at the top with the
// TOP_DOWN fill order and at the bottom with BOTTOM_UP (the default). The first
// reloadData (and the first after a direction change) shows the top (left); later ones
// keep the offset, brought within the edges. Content shorter than the view stays at its
// top (TOP_DOWN) or bottom (BOTTOM_UP).
//
// A drag moves the content (bounceable: also past the edges, until released); a touch
// released without a drag on a cell reports tableCellTouched. Every offset change
// reports scrollViewDidScroll.
class TableView : public Node {
public:
    enum class Direction { HORIZONTAL, VERTICAL };
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    // A touch that moved this far is a drag, not a tap.
    static constexpr float kDragThreshold = 7.0f;

    // The data source is not retained.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    ~TableView() override;

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    // Not retained.
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    TableViewDelegate* getDelegate() const { return delegate_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return Node::getContentSize(); }
    // The container's size (through a TableView pointer); the node's own size is the view.
    const Size& getContentSize() const;
    Node* getContainer() const { return container_; }
    // Taken as given (not held within the edges); the visible cells follow.
    void setContentOffset(const Vec2& offset, bool animated = false);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return Vec2::ZERO; }

    // Drops every cell into the reuse queue and asks the data source again.
    void reloadData();
    // A cell waiting for reuse (autoreleased), or null.
    TableViewCell* dequeueCell();
    // The visible cell of that index, or null.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // Asks the data source again for a visible index.
    void updateCellAtIndex(ssize_t idx);
    const std::vector<TableViewCell*>& getVisibleCells() const { return cellsUsed_; }

protected:
    TableView() = default;
    bool initWithViewSize(TableViewDataSource* dataSource, const Size& viewSize);

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

private:
    bool vertical() const { return direction_ == Direction::VERTICAL; }
    ssize_t cellCount() const { return static_cast<ssize_t>(offsets_.size()) - 1; }
    // Where cell idx stands in the container (its bottom-left corner).
    Vec2 cellOrigin(ssize_t idx) const;
    Size cellSize(ssize_t idx) const;
    Vec2 clampedOffset(const Vec2& offset) const;
    void measureCells();
    void refreshVisibleCells();
    void recycle(TableViewCell* cell);
    void placeCell(ssize_t idx);
    TableViewCell* cellAtPoint(const Vec2& nodePoint) const;
    bool isShownWithAncestors() const;
    // What onTouchBegan asks, without acting on it.
    bool wouldClaimTouchAt(const Vec2& location) const;
    void releaseTouch();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::VERTICAL;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::BOTTOM_UP;
    bool bounceable_ = true;
    bool touchEnabled_ = false;
    Node* container_ = nullptr;               // a child, also retained
    std::vector<float> offsets_{0.0f};        // start of each cell along the direction, then the total
    std::vector<TableViewCell*> cellsUsed_;   // retained, by index
    std::vector<TableViewCell*> cellsFreed_;  // retained
    bool reloadedOnce_ = false;
    Direction reloadedDirection_ = Direction::VERTICAL;
    EventListenerTouchOneByOne* listener_ = nullptr;  // retained
    bool touching_ = false;
    bool touchMoved_ = false;
    ssize_t touchedIdx_ = -1;
};

}  // namespace ext
}  // namespace engine
