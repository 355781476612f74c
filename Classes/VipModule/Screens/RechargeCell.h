#pragma once

#include "VipModule/VipModel.h"
#include "engine/ui/Widget.h"

// One product cell of the recharge page: its "Button_rmb" and what it shows of a product.
namespace RechargeCell {

constexpr int kMarkMonthCard = 1;
constexpr int kMarkPermanentCard = 2;
constexpr int kMarkDoubleGold = 3;
// The channel whose money unit is a thousandth of what the cell shows.
constexpr int kMilliChannel = 1006;

// Tags the cell's button and gives its texts the system font.
void bindPayButton(engine::ui::Widget* cell, int tag, const engine::ui::Widget::TouchCallback& onTouch);
// The product's picture, price, gold or card texts and marks; a product of another channel
// leaves the cell as it is.
void draw(engine::ui::Widget* cell, const rechargeData& product, int monthCardDays);
// The month card's flag and days left: -1 no flag, 0 "ends today", more the count.
void drawMonthCardDays(engine::ui::Widget* cell, int days);

}  // namespace RechargeCell
