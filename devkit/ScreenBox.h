#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

// Boxes in the coordinates `touch` takes, and the frame they are measured against: the part
// of the design area the screen shows (with a frame wider or narrower than the design, an
// edge of the design area lies off the screen).
class ScreenBox {
public:
    // The box the node's content covers on the screen, scaled and turned as its parents are; a
    // skeleton's stands on its foot point, its middle over it.
    static engine::Rect of(const engine::Node* node);
    // The same for a part of it, given in its own space.
    static engine::Rect of(const engine::Node* node, const engine::Rect& part);
    // Where a text's letters stand: a text of a fixed size draws its laid-out lines where
    // its alignment puts them; any other node covers its whole box.
    static engine::Rect inked(const engine::Node* node);
    // The visible area of the running director.
    static engine::Rect visibleFrame();
    // Less than half a point past an edge is the rounding of a placed box, not a cut.
    static constexpr float kEdgeSlack = 0.5f;
    // No frame at all: `visiblePart` then cuts by the clipping views alone.
    static engine::Rect noFrame();
    // The box lies within the frame, or past its edges by no more than the slack.
    static bool within(const engine::Rect& box, const engine::Rect& frame);
    // Some of the box lies inside the frame, more than the slack past its edges; a zero-sized
    // box counts at a point inside.
    static bool reachesInto(const engine::Rect& box, const engine::Rect& frame);
    // A view that shows only what lies within its own box.
    static bool clips(const engine::Node* node);
    // A view that brings its content in by scrolling: what lies outside it is no fault.
    static bool scrolls(const engine::Node* node);
    // A view whose content may lie outside it: it scrolls it in, or cuts it off by its box or
    // by a stencil.
    static bool holdsOffViewContent(const engine::Node* node);
    // Where a finger aims at the node: the centre of its visible part (its box's centre when
    // none of it is seen).
    static engine::Vec2 aimAt(const engine::Node* node, const engine::Rect& frame);
    // The node's box cut to the frame and to every clipping view above it: where a player
    // sees it. Zero-sized when none of it is seen.
    static engine::Rect visiblePart(const engine::Node* node, const engine::Rect& frame);
    // The same for a box of the node on the screen; `cutBy`, when given, is set to the
    // clipping view that left nothing of it (null when none did).
    static engine::Rect visiblePart(const engine::Node* node, const engine::Rect& box, const engine::Rect& frame,
                                    const engine::Node** cutBy = nullptr);
    // The parts of the frame no box covers, disjoint, each more than the slack wide and high;
    // empty when the boxes fill it.
    static std::vector<engine::Rect> bareParts(std::vector<engine::Rect> boxes, const engine::Rect& frame);
    // Where the two overlap; zero-sized when they do not.
    static engine::Rect overlap(const engine::Rect& a, const engine::Rect& b);
    static engine::Vec2 centre(const engine::Rect& box);
    static bool isEmpty(const engine::Rect& box);
    // To two decimals, so that rounding noise (-1.6e-13) reads as 0.
    static double rounded(double value);
    // The same as text, without trailing zeros ("12.5", "40").
    static std::string numberText(double value);
    // "(x, y) WxH" from the lower left corner.
    static std::string text(const engine::Rect& box);
    static std::string pointText(const engine::Vec2& point);
    // "1280x720 frame", with its lower left corner where that is not (0, 0).
    static std::string frameText(const engine::Rect& frame);
};
