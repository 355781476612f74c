#pragma once

#include "LimitTimeHero/LimitTimeHeroModel.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Text;
}

// What the event screen and its two result layers share of a draw.
namespace limitdraw {

// The current event, while it is drawing; else null.
ActData* drawingEvent();
// Sends a draw of `kind` for the event: the one draw at once while it is free, else when
// the player's gold covers its cost; else adds the not-enough-gold pop-up to `tipsParent`
// (the running scene when null). True when sent.
bool sendOrAskForGold(const ActData& event, ChouKaType kind, engine::Node* tipsParent);
// A price: the cost in decimal, in the UI font, white with a black stroke of 2.
void showPrice(engine::ui::Text* label, int cost);

}  // namespace limitdraw
