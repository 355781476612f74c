#pragma once

#include <string>

namespace engine {
class Node;
}

// The device keyboard as a finger plays it on a text field or an edit box: typing opens
// the keyboard first when it is closed (the field or the box's delegate hears that), then
// enters the text; return closes it. False when the node is neither.
class Keyboard {
public:
    static bool type(engine::Node* node, const std::string& text);
    static bool pressReturn(engine::Node* node);
};
