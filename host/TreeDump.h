#pragma once

#include <json/json.h>

#include <string>

namespace engine {
class Node;
}

// The node tree as a person exploring a screen wants it: names, kinds, texts, visibility,
// positions and sizes, children in drawing order.
class TreeDump {
public:
    static Json::Value describe(engine::Node* node);
    // For a terminal: one node a line, indented two spaces a level: name ("-" without
    // one), kind, the text in quotes when it shows one, position, visible or hidden.
    static std::string compact(engine::Node* node);
    static std::string kindOf(const engine::Node* node);
    // The first node of that name, depth first, pre-order; null when there is none.
    static engine::Node* findByName(engine::Node* root, const std::string& name);
};
