#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {
namespace ui {

// A scroll view whose items stand in one column (vertical) or one row (horizontal),
// items-margin apart, in item order from the top (left). The inner container is as long
// as the items (at least the view). Items are laid out again at once on every push,
// insert and removal, on a margin, gravity, direction or size change, and on
// refreshView() (needed after an item's own size changed).
//
// Gravity places items across the line: LEFT, RIGHT, CENTER_HORIZONTAL in a vertical
// list (any other value means LEFT), TOP, BOTTOM, CENTER_VERTICAL in a horizontal one
// (any other value means TOP).
class ListView : public ScrollView {
public:
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

    static ListView* create();
    ~ListView() override;
    bool init() override;

    // Every widget child is an item, appended.
    using ScrollView::addChild;
    void addChild(Node* child, int localZOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // The model default items are cloned from.
    void setItemModel(Widget* model);
    Widget* getItemModel() const { return itemModel_; }
    void pushBackDefaultItem();
    void insertDefaultItem(size_t index);
    void pushBackCustomItem(Widget* item);
    // An index past the end appends.
    void insertCustomItem(Widget* item, size_t index);
    // Out-of-range indexes are ignored.
    void removeItem(size_t index);
    void removeLastItem();
    void removeAllItems();
    // Null for an index out of range.
    Widget* getItem(size_t index) const;
    std::vector<Widget*> getItems() const;
    // -1 when the widget is not an item.
    long getIndex(Widget* item) const;

    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return itemsMargin_; }
    void setDirection(Direction direction) override;
    void refreshView();
    void doLayout() override;

    std::string getDescription() const override { return "ListView"; }

protected:
    ListView() = default;

    void onSizeChanged() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

private:
    // Items taken out from elsewhere (removeFromParent) are forgotten.
    void pruneItems() const;

    mutable std::vector<Widget*> items_;  // retained
    Widget* itemModel_ = nullptr;         // retained
    Gravity gravity_ = Gravity::CENTER_VERTICAL;
    float itemsMargin_ = 0.0f;
};

}  // namespace ui
}  // namespace engine
