#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

// What a player would see wrong on a screen, read from the tree a dump shows, and whether a
// scripted finger reaches what it aims at. Every finding is one line naming the check, the
// node and its path from the scene down.
class DumpChecks {
public:
    // Over the shown nodes under `root`, in tree order:
    //   stale-outline    a text whose outline copies hold another text than it;
    //   off-frame-touch  a node that takes touches wholly outside the frame, held by no scroll
    //                    or clipping view (whose content may lie outside it) nor by a child
    //                    its screen moves through the window itself (`WindowScroller`);
    //   missing-picture  a picture no search path (nor the sprite-frame cache) holds.
    static std::vector<std::string> findings(engine::Node* root, const engine::Size& frame);
    // Why a tap at the node's centre would not reach it, as the engine's dispatcher would
    // decide it now: not shown, takes no touches, off the frame, or taken by another node
    // (named); empty when the node would take it.
    static std::string tapRefusal(engine::Node* node, const engine::Size& frame);
    // Empty for a point on the frame; otherwise why a finger cannot touch there.
    static std::string pointRefusal(const engine::Vec2& point, const engine::Size& frame);
    // The names from the scene down (a node without one by its kind), joined by "/".
    static std::string pathOf(const engine::Node* node);
};
