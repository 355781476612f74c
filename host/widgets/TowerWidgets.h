#pragma once

namespace engine {
class Node;
}

// The tower's sample widgets: "tower-floor" (floors 1 and 2 of the tower over the sample
// barrier table, floor 2 locked) and "rank-node" (a first and a fourth ranking row).
namespace towerwidgets {

engine::Node* towerFloor();
engine::Node* rankNode();

}  // namespace towerwidgets
