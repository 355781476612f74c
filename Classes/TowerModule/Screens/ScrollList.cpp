/*
 * Keeps a separate bar widget in step with a scroll view. Call fitRows before resetBar, since the
 * thumb's length comes from the inner height, and followScroll as the list moves.
 */
#include "TowerModule/Screens/ScrollList.h"

#include "Widget/CustomScrollBar.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace scroll_list {

CustomScrollBar* addBar(const engine::ui::ScrollView* view, engine::ui::Widget* holder, const engine::Vec2& at) {
    CustomScrollBar* bar = CustomScrollBar::create();
    bar->initScrollBar(view->getContentSize().height);
    bar->setPosition(at);
    if (holder != nullptr) holder->addChild(bar);
    return bar;
}

float fitRows(engine::ui::ScrollView* view, int rows, float rowHeight) {
    const engine::Size size = view->getContentSize();
    // In a view 500 high with rows of 100, three rows still give 500 and eight give 800.
    const float height = std::max(static_cast<float>(rows) * rowHeight, size.height);
    view->setInnerContainerSize(engine::Size(size.width, height));
    return height;
}

void resetBar(CustomScrollBar* bar, const engine::ui::ScrollView* view) {
    if (bar == nullptr || view == nullptr) return;
    // A fraction, not a percentage: 500 shown of 800 gives 0.625.
    bar->setScrollBarLengthPercent(view->getContentSize().height / view->getInnerContainerSize().height);
    bar->setScrollBarPercentY(0);
}

void followScroll(CustomScrollBar* bar, const engine::ui::ScrollView* view) {
    if (bar == nullptr || view == nullptr) return;
    const float range = view->getInnerContainerSize().height - view->getContentSize().height;
    // A list no taller than its view does not scroll: the thumb stays.
    if (range <= 0.0f) return;
    const float y = view->getInnerContainerPosition().y;
    // The container's y runs from -range at the top to 0 at the bottom: with a range of 300, -300
    // gives 0, -75 gives 75 and 0 gives 100.
    bar->setScrollBarPercentY(100.0f * (1.0f - (-y) / range));
}

}  // namespace scroll_list
