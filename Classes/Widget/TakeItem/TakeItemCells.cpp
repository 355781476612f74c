/*
 * Collects an area's numbered cells and labels by building each widget's name from a number
 * starting at 1.
 */
#include "Widget/TakeItem/TakeItemCells.h"

#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace takeitem {

std::vector<Cell> findCells(engine::ui::Layout* area, int count) {
    std::vector<Cell> cells;
    for (int n = 1; n <= count; ++n) {
        Cell found;
        found.name = engine::ui::Helper::seekWidgetByName<engine::ui::Text>(area, "Lab_Item" + std::to_string(n));
        if (found.name != nullptr) found.name->setString("");
        found.cell = engine::ui::Helper::seekWidgetByName<engine::ui::Layout>(area, "Pnl_Item" + std::to_string(n));
        // Entries close up over a gap: without Pnl_Item2, the entry at index 1 is Pnl_Item3.
        if (found.cell != nullptr) cells.push_back(found);
    }
    return cells;
}

}  // namespace takeitem
