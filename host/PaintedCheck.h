#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

// Whether a screen that paints a background over the frame leaves part of the frame bare, as
// a player sees it on a phone wider or narrower than the design. Findings are lines as
// DumpChecks writes them.
//   bare-frame  the shown opaque pictures and colour panels of a screen with a background (one
//               of them, or a node's own and its children's as tiles filling the part of the
//               design area they lie on, spanning the design area's height and half its width,
//               or its width and half its height) leave part of the frame unpainted; what a
//               pop-up stands on is part of its screen, and a dialog alone has no background
//               to judge; a screen with a picture or panel on its way is judged once it rests.
class PaintedCheck {
public:
    static std::vector<std::string> findings(const engine::Node* root, const engine::Rect& frame);
};
