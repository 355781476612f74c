#pragma once

#include "devkit/ScreenBox.h"

namespace support {

// Where the host's finger aims at the node: the centre of what a player sees of it, its box
// cut to the screen and to every clipping view above it.
inline engine::Vec2 aimAt(const engine::Node* node) { return ScreenBox::aimAt(node, ScreenBox::visibleFrame()); }

}  // namespace support
