#pragma once

#include "ShopModule/ShopRecords.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
}  // namespace engine::ui

// The key and gold cost of one draw button.
struct UI_DrawCost {
    engine::ui::Button* button = nullptr;
    engine::ui::ImageView* key = nullptr;
    engine::ui::Text* keyCost = nullptr;
    engine::ui::ImageView* gold = nullptr;
    engine::ui::Text* goldCost = nullptr;
};

// What the hub and the draw screen share of the box's two draw buttons.
namespace drawcost {

// The free mark, or the keys owned over those needed, or the gold price, of each button;
// the ten-draw button has no free state.
void show(const UI_DrawCost& once, engine::ui::ImageView* free, const UI_DrawCost& tenth);
// Sends the draw when it is free, paid in keys or affordable in gold; otherwise opens
// the not-enough-gold dialog on the running scene and gives false.
bool drawOrAskForGold(CHOU_TYPE size);

}  // namespace drawcost
