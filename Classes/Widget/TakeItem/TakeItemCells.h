#pragma once

#include <vector>

namespace engine::ui {
class Layout;
class Text;
}  // namespace engine::ui

namespace takeitem {

// One cell of a ten-draw area and the label under it.
struct Cell {
    engine::ui::Layout* cell = nullptr;
    engine::ui::Text* name = nullptr;
};

// The cells Pnl_Item1..count of `area`, in order, with their labels Lab_Item1.. emptied;
// a cell the layout lacks is left out (its label is still emptied).
std::vector<Cell> findCells(engine::ui::Layout* area, int count);

}  // namespace takeitem
