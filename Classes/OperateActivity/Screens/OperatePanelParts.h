#pragma once

#include "OperateActivity/OperateActModel.h"

#include <string>

class UIToolHeader;

// What the spending panels share.
namespace operate_panels {

// The icon of a reward or cost with its amount in white, its light and its tip on touch;
// null when the item table has no row for it.
UIToolHeader* prizeHead(const OPERATEA_PRIZE_ITEM& prize);
// The floating tip the panels answer with.
void showTip(const std::string& text);
// A ToolSystem row's "value", or -1 when the table has no such row.
int toolSystemValue(int rowId);

}  // namespace operate_panels
