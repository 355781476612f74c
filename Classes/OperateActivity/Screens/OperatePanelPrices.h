#pragma once

#include "OperateActivity/OperateActModel.h"

#include <string>
#include <vector>

// The price and cost texts of the spending panels (outside input: a piece that is no
// number reads as 0, nothing throws).
namespace operate_prices {

// "old|new": the first and the last number, or {0, 0} with whole false when the text has
// fewer than two numbers; such a good cannot be bought.
struct Price {
    int oldPrice = 0;
    int newPrice = 0;
    bool whole = false;
};
Price priceOf(const std::string& text);

// "kind;amount" pieces joined by "|"; whole is false when a piece lacks its amount, and
// such a row cannot be paid.
struct Costs {
    std::vector<OPERATEA_PRIZE_ITEM> items;
    bool whole = false;
};
Costs costsOf(const std::string& text);

}  // namespace operate_prices
