/*
 * Lays offers out as cells in a scroll view and keeps a separate scroll bar in step with it. fill
 * sizes the inner container and names each cell by its offer's place in the list; cellOf relies on
 * those names, and followScroll on that size.
 */
#include "Widget/Goods/GoodsGrid.h"

#include "Widget/CustomScrollBar.h"
#include "Widget/Goods/GoodsCell.h"
#include "engine/Log.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <string>

namespace goodsgrid {

std::vector<GoodsCell*> fill(engine::ui::ScrollView* view, CustomScrollBar* bar, const std::vector<GoodsOffer>& offers,
                             const GoodsFamily& family, GoodsPage* page) {
    std::vector<GoodsCell*> cells;
    if (view == nullptr) return cells;
    view->removeAllChildren();
    // Adding 3 rounds up: 9 offers make 12 / 4 = 3 rows, while none at all still gives the minimum
    // of 2.
    const int rows = std::max(2, static_cast<int>((offers.size() + 3) / 4));
    const float height = static_cast<float>(static_cast<int>(static_cast<float>(rows) * kRowHeight));
    const float width = view->getContentSize().width;
    view->setInnerContainerSize(engine::Size(width, height));
    for (size_t i = 0; i < offers.size(); ++i) {
        GoodsCell* cell = GoodsCell::create(offers[i], family, page);
        // A cell that fails leaves a gap in the grid, and later cells then sit earlier in the
        // returned vector than their offer's index; the name keeps the true index.
        if (cell == nullptr) continue;
        // Rows count down from the top. With width 800 and 3 rows (height 645), offer 5 is in
        // column 1 of row 1: x = 100 + 200 = 300, y = 645 - 107.5 - 215 = 322.5.
        cell->setPosition(engine::Vec2(width / 8 + static_cast<float>(i % 4) * width / 4,
                                       height - kRowHeight / 2 - static_cast<float>(i / 4) * kRowHeight));
        cell->setName("item_" + std::to_string(i));
        view->addChild(cell);
        cells.push_back(cell);
    }
    if (bar != nullptr) {
        bar->setVisible(rows >= 3);
        if (rows >= 3) {
            bar->setScrollBarLengthPercent(view->getContentSize().height / height);
            bar->setScrollBarPercentY(0);
        }
    }
    return cells;
}

GoodsCell* cellOf(engine::ui::ScrollView* view, int index) {
    auto* cell =
        view != nullptr ? dynamic_cast<GoodsCell*>(view->getChildByName("item_" + std::to_string(index))) : nullptr;
    if (cell == nullptr) engine::log("goods grid: no cell for entry %d", index);
    return cell;
}

void followScroll(const engine::ui::ScrollView* view, CustomScrollBar* bar) {
    if (view == nullptr || bar == nullptr) return;
    const float hidden = view->getInnerContainerSize().height - view->getContentSize().height;
    // Nothing to scroll, and a zero here would be divided by below.
    if (hidden <= 0) return;
    const float y = view->getInnerContainerPosition().y;
    // The inner container's y runs from -hidden at the top to 0 at the bottom. With 215 hidden, y
    // = -215 gives 0 and y = 0 gives 100.
    bar->setScrollBarPercentY((1 - (-y) / hidden) * 100);
}

}  // namespace goodsgrid
