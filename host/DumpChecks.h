#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

// What a player would see wrong on a screen, read from the tree a dump shows, and whether a
// scripted finger reaches what it aims at. Every finding is one line naming the check, the
// node and its path from the scene down. The frame is the part of the design area the
// screen shows (ScreenBox::visibleFrame).
class DumpChecks {
public:
    // Over the shown nodes under `root`, in tree order:
    //   stale-outline      a text whose outline copies hold another text than it;
    //   off-frame-touch    a node that takes touches wholly outside the frame, held by no
    //                      scroll or clipping view (whose content may lie outside it);
    //   missing-picture    a picture no search path (nor the sprite-frame cache) holds;
    //   oversized-picture  a picture more than twice the frame wide or tall, held by no
    //                      scroll or clipping view;
    //   piled-texts        two texts, neither inside the other, whose seen parts overlap by
    //                      over 30 % of the smaller;
    //   off-frame-text     a text reaching outside the frame, in no scroll view;
    //   under-give-up      a screen under the link's give-up pop-up.
    static std::vector<std::string> findings(engine::Node* root, const engine::Rect& frame);

    // Where a finger lands a tap on the node, the centre of the part of it a player sees
    // (its box cut to the frame and to every clipping view above it), and why the
    // engine's dispatcher would not hand that touch to it now: not shown, takes no
    // touches, nothing of it seen, or taken (or maybe taken, by a listener that cannot
    // be asked) by another node, named. The refusal is empty when the node would take it.
    struct Tap {
        engine::Vec2 point;
        std::string refusal;
    };
    static Tap aimTap(engine::Node* node, const engine::Rect& frame);
    // Empty for a point on the frame; otherwise why a finger cannot touch there.
    static std::string pointRefusal(const engine::Vec2& point, const engine::Rect& frame);
    // The names from the scene down (a node without one by its kind), joined by "/".
    static std::string pathOf(const engine::Node* node);
};
