#pragma once

namespace engine {

class Node;

// What scenes and layers share: the window's size at init, the anchor in the middle so
// they scale and turn about their centre, and the position placing their bottom-left
// corner.
void coverWindow(Node& node);

}  // namespace engine
