#pragma once

namespace engine {
class Node;
}

// The tower's sample widgets: "tower-floor" (floors 1 and 2 of the tower over the sample
// barrier table, floor 2 locked), "rank-node" (a first and a fourth ranking row) and
// "trial" (the trial ladder on floor 3 with two active buffs, asking for the trial state),
// "tower" (the tower climb on floor 2 of the sample floors, best floor 3, asking for the
// tower state), "tower-sweep" (the same climb showing a finished sweep's settlement: coins,
// experience, potions and ores), "tower-hub" (the tower and trial hub, asking for the sweep state),
// "tower-ranking" (the tower ranking of four players, the own place 4) and
// "tower-reward-preview" (the tower's floor rewards over the sample floors).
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
