#pragma once

#include <json/json.h>

#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

// The node tree as a person exploring a screen wants it: names, kinds, texts, pictures,
// visibility, positions and sizes, children in drawing order.
class TreeDump {
public:
    // Besides each node's own fields ("position" in its parent's space, "visible" its own
    // flag): "shown" when it and every parent are visible, "screenPosition" and "screenSize"
    // the box it covers in the coordinates `touch` takes, "takesTouches" for a button.
    static Json::Value describe(engine::Node* node);
    // For a terminal: one node a line, indented two spaces a level: name ("-" without
    // one), kind, the text in quotes, the picture in brackets, the screen box as
    // "(x, y) WxH" from its lower left corner, then "shown", or "hidden" with the count of
    // nodes under it, which are not printed; a button says whether it takes touches. The
    // four outline copies of a text are folded into it ("outlined").
    static std::string compact(engine::Node* node);
    static std::string kindOf(const engine::Node* node);
    // A node's text in double quotes on one line, its line feeds written "\n": as the dumps
    // and the checks' findings show it.
    static std::string quoted(std::string text);
    // Why a widget takes no touches ("disabled", "touch disabled", "a parent disabled");
    // empty when it takes them.
    static std::string touchRefusal(const engine::ui::Widget* widget);
    // The names from the scene down (a node without one by its kind), joined by "/".
    static std::string pathOf(const engine::Node* node);
    // The node itself or the first of its parents that is hidden; null when all are visible.
    static const engine::Node* firstHidden(const engine::Node* node);
    // The holder is the node or one of its parents.
    static bool holds(const engine::Node* holder, const engine::Node* node);
};
