#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

// What a player does not see that the screen means them to: each check a small function
// over the shown nodes in drawing order. Findings are lines as DumpChecks writes them.
//   covered        a text, touch target or picture at least half under an opaque thing
//                  drawn after it, a picture or a solid colour (a picture seen through,
//                  mostly translucent or adding its light, hides nothing and is not
//                  judged; not a frame laid around an icon-sized picture of any opacity,
//                  nor the target's face: within it or in its
//                  button, a quarter of a fingertip across; nor, over a picture, content
//                  within its box, a picture of about its box, a piece of its button or,
//                  for one in a scroll view, what that view does not hold; nor a tip on
//                  a layer of the root's own with nothing to press; a dot or a background
//                  is no picture judged); below the topmost
//                  pop-up (a shade over the frame or over all seen beneath it, a panel
//                  taking every touch over the frame whose own opaque pictures fill it, or
//                  a window: a layer whose own opaque picture fills the frame), and in a
//                  view greyed out and disabled under a dialog there, the screen is
//                  covered on purpose and is not checked;
//   blank-button   a widget other than a panel that takes touches and shows no picture a
//                  finger finds, caption or drawn child, unless it is a touch area over a
//                  picture drawn before it; one on its way is judged once at rest;
//   alike-tabs     sibling check boxes, one picked, showing one picture and nothing a
//                  player sees telling them apart;
//   empty-picture  a picture node with no picture and nothing in it;
//   own-name       a text that reads its node's name.
class SeenChecks {
public:
    // A stop asked meanwhile (`stop` set) ends them at once, with no findings.
    static std::vector<std::string> findings(const engine::Node* root, const engine::Rect& frame,
                                             const std::atomic<int>* stop = nullptr);
};
