#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

// Whether a scripted finger reaches what it aims at, as the engine's dispatcher would decide
// it now. The frame is the part of the design area the screen shows (ScreenBox::visibleFrame).
class TapCheck {
public:
    // Where a finger lands a tap on the node, the centre of the part of it a player sees
    // (its box cut to the frame and to every clipping view above it), and why that touch
    // would not reach it: not shown, takes no touches, nothing of it seen, or taken (or
    // maybe taken, by a swallowing listener that cannot be asked) by another node, named.
    // The refusal is empty when the node would take it.
    struct Aim {
        engine::Vec2 point;
        std::string refusal;
    };
    static Aim aim(engine::Node* node, const engine::Rect& frame);
    // Empty for a point on the frame; otherwise why a finger cannot touch there.
    static std::string pointRefusal(const engine::Vec2& point, const engine::Rect& frame);
};
