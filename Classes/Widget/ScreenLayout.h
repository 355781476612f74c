#pragma once

namespace engine {
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

// Loads a screen's layout file onto `layer`, sized to the visible area and placed at its
// origin. Null (logged by the reader) when the file cannot be read.
engine::ui::Widget* addScreenLayout(engine::Node* layer, const char* file);
