#pragma once

#include "VipModule/VipModel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
class TextAtlas;
}  // namespace engine::ui

// One product cell of the recharge page: its "Button_rmb" and what it shows of a product.
namespace RechargeCell {

constexpr int kMarkMonthCard = 1;
constexpr int kMarkPermanentCard = 2;
constexpr int kMarkDoubleGold = 3;
// The channel whose money unit is a thousandth of what the cell shows.
constexpr int kMilliChannel = 1006;

// The widgets of one cell, found once: the cell is drawn again with every reply.
struct Parts {
    engine::ui::Button* button = nullptr;
    engine::ui::ImageView* goldBack = nullptr;
    engine::ui::TextAtlas* price = nullptr;
    engine::ui::ImageView* discountBack = nullptr;
    engine::ui::Text* discount = nullptr;
    engine::ui::Text* annotation = nullptr;
    engine::ui::ImageView* flag = nullptr;
    engine::ui::ImageView* twice = nullptr;
    engine::ui::Text* days = nullptr;
    engine::ui::Widget* goldPanel = nullptr;
    engine::ui::Text* gold = nullptr;
};

// Tags the cell's button and gives its texts the system font; the cell's widgets.
Parts bindPayButton(engine::ui::Widget* cell, int tag, const engine::ui::Widget::TouchCallback& onTouch);
// The product's picture, price, gold or card texts and marks; a product of another channel
// than `channel` leaves the cell as it is.
void draw(const Parts& cell, const rechargeData& product, int monthCardDays, int channel);
// The month card's flag and days left: -1 no flag, 0 "ends today", more the count.
void drawMonthCardDays(const Parts& cell, int days);

}  // namespace RechargeCell
