#pragma once

namespace engine {
class Node;
}

// The tower's widgets: "tower-floor" (floors 1 and 2 of the tower over the sample barrier
// table, floor 2 locked), "rank-node" (a first and a fourth ranking row), "trial" and "tower"
// (the trial ladder and the tower climb as the dev world's state replies place them),
// "tower-sweep" (the climb showing a finished sweep's settlement: coins, experience, potions
// and ores), "tower-hub" (the tower and trial hub, asking for the sweep state),
// "tower-ranking" (the dev world's tower ranking) and "tower-reward-preview" (the tower's
// floor rewards over the sample floors).
namespace towerwidgets {

engine::Node* towerFloor();
engine::Node* rankNode();
engine::Node* trial();
engine::Node* tower();
engine::Node* towerSweep();
engine::Node* towerHub();
engine::Node* towerRanking();
engine::Node* towerRewardPreview();

}  // namespace towerwidgets
