#pragma once

namespace engine {
class Node;
}

// The tower's sample widgets: "tower-floor" (floors 1 and 2 of the tower over the sample
// barrier table, floor 2 locked), "rank-node" (a first and a fourth ranking row) and
// "trial" (the trial ladder on floor 3 with two active buffs, asking for the trial state),
// "tower" (the tower climb on floor 2 of the sample floors, best floor 3, asking for the
// tower state), and "tower-hub" (the tower and trial hub, asking for the sweep state).
namespace towerwidgets {

engine::Node* towerFloor();
engine::Node* rankNode();
engine::Node* trial();
engine::Node* tower();
engine::Node* towerHub();

}  // namespace towerwidgets
