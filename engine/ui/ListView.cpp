/*
 * Keeps an ordered, retained list of items beside the scroll view's own children and positions
 * them from it. Adding, inserting and removing first change the children through ScrollView, or
 * the list, and then end in doLayout, which resizes the inner container and walks the items with a
 * cursor. An item can also leave its parent without passing through here, so methods that count,
 * index or measure items call pruneItems first to drop the strays.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/CreateHelper.h"

namespace engine {
namespace ui {

ListView* ListView::create() { return createInitialised(new ListView()); }

ListView::~ListView() {
    for (Widget* item : items_) item->release();
    if (itemModel_ != nullptr) itemModel_->release();
}

bool ListView::init() {
    if (!ScrollView::init()) return false;
    // The direction is set once the base is initialised, since setDirection ends in a layout pass
    // over the inner container.
    setDirection(Direction::VERTICAL);
    return true;
}

void ListView::addChild(Node* child, int localZOrder) {
    ScrollView::addChild(child, localZOrder);
    Widget* item = dynamic_cast<Widget*>(child);
    // Only a widget that really landed in the inner container becomes an item; anything else, a
    // refused child included, stays out of the list and triggers no layout.
    if (item == nullptr || item->getParent() != getInnerContainer()) return;
    item->retain();
    items_.push_back(item);
    doLayout();
}

void ListView::removeChild(Node* child, bool cleanup) {
    const auto found = std::find(items_.begin(), items_.end(), child);
    if (found != items_.end()) {
        Widget* item = *found;
        items_.erase(found);
        // The list's own reference is given up after this call, so the item stays alive while the
        // base class detaches it.
        ScrollView::removeChild(item, cleanup);
        item->release();
    } else {
        ScrollView::removeChild(child, cleanup);
    }
    doLayout();
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    // The list is emptied before the children go, so a layout started during the removal finds no
    // items; the moved-out copy keeps them alive until the base class is done.
    const std::vector<Widget*> items = std::move(items_);
    items_.clear();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    for (Widget* item : items) item->release();
    doLayout();
}

void ListView::setItemModel(Widget* model) {
    if (model == itemModel_) return;
    // The new model is retained before the old one is released, in case the old one holds the last
    // other reference to it.
    if (model != nullptr) model->retain();
    if (itemModel_ != nullptr) itemModel_->release();
    itemModel_ = model;
}

void ListView::pushBackDefaultItem() {
    if (itemModel_ != nullptr) pushBackCustomItem(itemModel_->clone());
}

void ListView::insertDefaultItem(size_t index) {
    if (itemModel_ != nullptr) insertCustomItem(itemModel_->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item) { addChild(item); }

void ListView::insertCustomItem(Widget* item, size_t index) {
    if (item == nullptr || item->getParent() != nullptr) {
        addChild(item);  // refused the same way addChild refuses it
        return;
    }
    // Strays are dropped first so that the index counts only items still in the list.
    pruneItems();
    // Calls the base version because the override would append the item to the list instead of
    // placing it at the index.
    ScrollView::addChild(item, item->getLocalZOrder());
    if (item->getParent() != getInnerContainer()) return;
    item->retain();
    // The index is capped at the list's size: with 3 items, index 9 becomes 3 and appends.
    items_.insert(items_.begin() + static_cast<long>(std::min(index, items_.size())), item);
    doLayout();
}

void ListView::removeItem(size_t index) {
    if (Widget* item = getItem(index)) removeChild(item, true);
}

void ListView::removeLastItem() {
    pruneItems();
    if (!items_.empty()) removeChild(items_.back(), true);
}

void ListView::removeAllItems() { removeAllChildren(); }

Widget* ListView::getItem(size_t index) const {
    pruneItems();
    return index < items_.size() ? items_[index] : nullptr;
}

std::vector<Widget*> ListView::getItems() const {
    pruneItems();
    return items_;
}

long ListView::getIndex(Widget* item) const {
    pruneItems();
    const auto found = std::find(items_.begin(), items_.end(), item);
    return found != items_.end() ? static_cast<long>(found - items_.begin()) : -1;
}

// Releases and erases items whose parent is no longer the inner container. It is const, with a
// mutable list, so that the getters can tidy up before answering; iterators into the list do not
// survive it.
void ListView::pruneItems() const {
    for (auto it = items_.begin(); it != items_.end();) {
        if ((*it)->getParent() == getInnerContainer()) {
            ++it;
        } else {
            (*it)->release();
            it = items_.erase(it);
        }
    }
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    doLayout();
}

void ListView::setItemsMargin(float margin) {
    itemsMargin_ = margin;
    doLayout();
}

void ListView::setDirection(Direction direction) {
    // Any direction other than HORIZONTAL is stored as VERTICAL, so the list runs along one axis.
    ScrollView::setDirection(direction == Direction::HORIZONTAL ? Direction::HORIZONTAL : Direction::VERTICAL);
    doLayout();
}

void ListView::refreshView() { doLayout(); }

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    doLayout();
}

// Works in two passes: the first sums the scaled lengths to size the inner container, the second
// places the items. Scale is taken as an absolute value, so a flipped item still takes up positive
// room.
void ListView::doLayout() {
    if (getInnerContainer() == nullptr) return;
    pruneItems();
    const bool vertical = getDirection() != Direction::HORIZONTAL;
    float length = 0;
    for (const Widget* item : items_) {
        const Size& size = item->getContentSize();
        length += vertical ? size.height * std::fabs(item->getScaleY()) : size.width * std::fabs(item->getScaleX());
    }
    // Margins stand between items only: two items 40 high with a margin of 10 need 90.
    if (items_.size() > 1) length += itemsMargin_ * static_cast<float>(items_.size() - 1);
    const Size& view = getContentSize();
    setInnerContainerSize(vertical ? Size(view.width, length) : Size(length, view.height));
    // Read back after the resize because the container may be longer than asked for; the items are
    // placed against its real size.
    const Size& area = getInnerContainerSize();

    // With y pointing up, a vertical list starts at the top edge and counts down, while a
    // horizontal one starts at 0 and counts up.
    float cursor = vertical ? area.height : 0.0f;
    for (Widget* item : items_) {
        const Size size(item->getContentSize().width * std::fabs(item->getScaleX()),
                        item->getContentSize().height * std::fabs(item->getScaleY()));
        const Vec2& anchor = item->getAnchorPoint();
        if (vertical) {
            float x = anchor.x * size.width;
            if (gravity_ == Gravity::RIGHT) x = area.width - (1.0f - anchor.x) * size.width;
            // Centres the item whatever its anchor: area 300, width 100 and anchor 0 give x = 150
            // - 50 = 100, so it covers 100 to 200.
            if (gravity_ == Gravity::CENTER_HORIZONTAL) x = area.width / 2 - size.width * (0.5f - anchor.x);
            // The cursor is the item's top edge and the anchor turns it into a position: cursor
            // 200, height 40 and anchor 0.5 give y = 180, and with a margin of 10 the next top
            // edge is 150.
            item->setPosition(x, cursor - (1.0f - anchor.y) * size.height);
            cursor -= size.height + itemsMargin_;
        } else {
            float y = area.height - (1.0f - anchor.y) * size.height;
            if (gravity_ == Gravity::BOTTOM) y = anchor.y * size.height;
            if (gravity_ == Gravity::CENTER_VERTICAL) y = area.height / 2 - size.height * (0.5f - anchor.y);
            item->setPosition(cursor + anchor.x * size.width, y);
            cursor += size.width + itemsMargin_;
        }
    }
}

Widget* ListView::createCloneInstance() const { return ListView::create(); }

void ListView::copySpecialProperties(const Widget* model) {
    ScrollView::copySpecialProperties(model);
    const ListView* list = dynamic_cast<const ListView*>(model);
    if (list == nullptr) return;
    // The clone shares the source's item model through another reference; the model itself is not
    // cloned.
    setItemModel(list->itemModel_);
    gravity_ = list->gravity_;
    itemsMargin_ = list->itemsMargin_;
}

void ListView::copyClonedWidgetChildren(const Widget* model) {
    const ListView* list = dynamic_cast<const ListView*>(model);
    if (list == nullptr) return;
    // Clones go in through the normal push so that they are registered as items, in the source's
    // order.
    for (Widget* item : list->getItems()) pushBackCustomItem(item->clone());
}

}  // namespace ui
}  // namespace engine
