#pragma once

#include "engine/Geometry.h"
#include "engine/ui/Helper.h"

#include <string>

namespace engine {
class Node;
}
namespace engine::ui {
class Text;
}

// The world boss screen's small shared steps: its texts, tips, outlines and lookups.
namespace bossText {

inline const engine::Color3B kNameStroke(125, 31, 61);
inline const engine::Color3B kBossNameStroke(102, 21, 42);
inline const engine::Color3B kTimeStroke(9, 78, 81);
inline const engine::Color3B kCoolStroke(75, 7, 7);
inline const engine::Color3B kKillStroke(179, 34, 5);
inline constexpr float kStrokeWidth = 2.0f;

std::string common(int id);
// A floating tip of a common text, or of a text already made.
void showTip(int id);
void showTipText(const std::string& text);
void showNode(engine::Node* node, bool shown);
// With the game's font; null passes through.
engine::ui::Text* useFont(engine::ui::Text* text);
// Sets the text and its outline again, as every outlined text of the screen does.
void setStroked(engine::ui::Text* text, const std::string& value, const engine::Color3B& colour);
void setPlain(engine::ui::Text* text, const std::string& value);

// The first widget of that name anywhere under `root`.
template <class T>
T* findIn(engine::Node* root, const std::string& name) {
    return root ? engine::ui::Helper::seekWidgetByName<T>(root, name) : nullptr;
}
// A direct child of `parent`.
template <class T>
T* childOf(engine::Node* parent, const std::string& name) {
    return parent ? engine::ui::Helper::seekChildByName<T>(parent, name) : nullptr;
}
engine::ui::Text* findText(engine::Node* root, const std::string& name);

}  // namespace bossText
