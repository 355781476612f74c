#pragma once

#include "Widget/Goods/GoodsOffer.h"

#include <vector>

class CustomScrollBar;
class GoodsCell;

namespace engine::ui {
class ScrollView;
}

// A shop page's grid: four cells to a row of 215, at least two rows, each cell named
// "item_" and its index; the scroll bar shows from the third row.
namespace goodsgrid {

inline constexpr float kRowHeight = 215.0f;

// Replaces every child of the view with the offers' cells; gives them in grid order.
std::vector<GoodsCell*> fill(engine::ui::ScrollView* view, CustomScrollBar* bar, const std::vector<GoodsOffer>& offers,
                             const GoodsFamily& family, GoodsPage* page);
// The cell of the entry at the index, or null (logged) when the grid has none.
GoodsCell* cellOf(engine::ui::ScrollView* view, int index);
// Moves the bar to where the view is scrolled: 0 at the top, 100 at the bottom.
void followScroll(const engine::ui::ScrollView* view, CustomScrollBar* bar);

}  // namespace goodsgrid
