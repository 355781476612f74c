#pragma once

#include "OperateActivity/OperateActModel.h"

#include <string>
#include <vector>

class CustomScrollBar;

namespace engine::ui {
class ListView;
class Widget;
}  // namespace engine::ui

// One icon per reward in the row's slots prefix + 1, prefix + 2, ...; the rewards past the
// row's last slot are not shown.
void fillRewardSlots(engine::ui::Widget* row, const std::string& prefix,
                     const std::vector<OPERATEA_PRIZE_ITEM>& rewards, float scale, bool light);

// After a panel's rows are rebuilt: the list at its top and its bar sized to it.
void showRowsFromTop(engine::ui::ListView* list, CustomScrollBar* bar);
