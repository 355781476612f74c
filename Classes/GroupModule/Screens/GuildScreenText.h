#pragma once

#include "engine/Geometry.h"

#include <string>

namespace engine {
namespace ui {
class ScrollView;
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

// What the guild's windows share: common texts, the floating tip, outlined labels, the
// scroll bar's position and the red dot of a button.
namespace guildui {

std::string commonText(int id);
void showTip(const std::string& text);
void showTip(int textId);
// The game font, the text and an outline of width 2; nothing for a missing label.
void setText(engine::ui::Text* label, const std::string& text, const engine::Color3B& stroke);
// 0 the top, 100 the bottom; content no taller than its view stays at the top.
float scrollPercent(const engine::ui::ScrollView* view);
// The dot made once at the button's top-right corner, then only shown or hidden.
void showRedDot(engine::ui::Widget* button, bool shown);

}  // namespace guildui
