#pragma once

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

// True for one of the label's outline copies that holds the text the label shows; a copy
// left from an earlier text draws that text behind the new one. The checks and the tests
// look for such stale copies; the game only makes them.
bool isOutlineCopyOf(const engine::Node* child, const engine::ui::Text* label);
